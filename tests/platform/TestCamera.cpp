// A GStreamer plugin that offers one camera, which films the test pattern. The media back end finds it like any
// camera of the machine, so the tests take real photos through the app's whole capture path without a device.
//
// GStreamer finds the entry point by the file name, so the plugin is named after its file.
//
// It offers three picture sizes, one above the medium size the app takes photos at, so the tests also see which
// size the app chooses.

#include <gst/gst.h>

namespace {

struct TestCameraDevice
{
    GstDevice parent;
};

struct TestCameraDeviceClass
{
    GstDeviceClass parentClass;
};

struct TestCameraProvider
{
    GstDeviceProvider parent;
};

struct TestCameraProviderClass
{
    GstDeviceProviderClass parentClass;
};

GType test_camera_device_get_type();
GType test_camera_provider_get_type();

G_DEFINE_TYPE(TestCameraDevice, test_camera_device, GST_TYPE_DEVICE)
G_DEFINE_TYPE(TestCameraProvider, test_camera_provider, GST_TYPE_DEVICE_PROVIDER)

GstElement* CreateElement(GstDevice*, const gchar* name)
{
    GstElement* source = gst_element_factory_make("videotestsrc", name);
    if (source)
        g_object_set(source, "is-live", TRUE, nullptr);
    return source;
}

void test_camera_device_class_init(TestCameraDeviceClass* type)
{
    GST_DEVICE_CLASS(type)->create_element = CreateElement;
}

void test_camera_device_init(TestCameraDevice*) {}

GList* Probe(GstDeviceProvider*)
{
    GstCaps* caps = gst_caps_from_string("video/x-raw,format=I420,width=2592,height=1944,framerate=15/1; "
                                         "video/x-raw,format=I420,width=1280,height=720,framerate=30/1; "
                                         "video/x-raw,format=I420,width=640,height=480,framerate=30/1");
    GstStructure* properties = gst_structure_new("testcamera", "device.path", G_TYPE_STRING, "/dev/test-camera",
                                                 "device.default", G_TYPE_BOOLEAN, TRUE, nullptr);
    auto* device = static_cast<GstDevice*>(g_object_new(test_camera_device_get_type(), "display-name", "Test camera",
                                                        "device-class", "Video/Source", "caps", caps, "properties",
                                                        properties, nullptr));
    gst_caps_unref(caps);
    gst_structure_free(properties);
    return g_list_append(nullptr, device);
}

void test_camera_provider_class_init(TestCameraProviderClass* type)
{
    GstDeviceProviderClass* provider = GST_DEVICE_PROVIDER_CLASS(type);
    provider->probe = Probe;
    gst_device_provider_class_set_static_metadata(provider, "Test camera", "Video/Source",
                                                  "Offers one camera that films the test pattern", "Vontarel");
}

void test_camera_provider_init(TestCameraProvider*) {}

gboolean InitPlugin(GstPlugin* plugin)
{
    return gst_device_provider_register(plugin, "vontareltestcamera", GST_RANK_PRIMARY,
                                        test_camera_provider_get_type());
}

} // namespace

#define PACKAGE "vontarel"
GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, vontarel_test_camera, "A camera for the tests", InitPlugin,
                  "1.0", "Proprietary", "vontarel", "vontarel")
