# Static QML modules: a library whose C++ types QML sees, with its QML files and assets compiled into it.

# vontarel_add_qml_module(<Name> URI <uri> SOURCES ... [QML_FILES ...] [RESOURCES ...] [PUBLIC ...] [PRIVATE ...])
# Makes Vontarel::<Name> and its module under qrc:/qt/qml. Whoever links it links its plugin too; a program
# still imports the plugin by name (Q_IMPORT_QML_PLUGIN), which the kit's initialisation does for its modules.
function(vontarel_add_qml_module name)
    cmake_parse_arguments(arg "" "URI" "SOURCES;QML_FILES;RESOURCES;PUBLIC;PRIVATE;IMPORTS" ${ARGN})
    set(target Vontarel${name})
    vontarel_add_library(${name} PCH Quick SOURCES ${arg_SOURCES} PUBLIC Qt6::Qml ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    # The generated type registrations include the headers by file name.
    target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
    # Each module's qmldir lies where the QML tools look for it: the module's path below one folder.
    string(REPLACE "." "/" module_path "${arg_URI}")
    qt_add_qml_module(${target}
        URI ${arg_URI}
        OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml/${module_path}"
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        PLUGIN_TARGET ${target}Plugin
        IMPORTS ${arg_IMPORTS}
        QML_FILES ${arg_QML_FILES}
        RESOURCES ${arg_RESOURCES}
    )
    target_link_libraries(${target} INTERFACE ${target}Plugin)
endfunction()
