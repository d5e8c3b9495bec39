#pragma once

#include "Core/Text.h"

#include <QObject>

/// The base of every view model. Each property is a Q_PROPERTY with a NOTIFY signal of its own that carries no
/// argument; the setter goes through SetProperty, so bindings hear of a change only when the value really changed.
namespace Vontarel::App {

class ObservableObject : public QObject
{
    Q_OBJECT

public:
    explicit ObservableObject(QObject* parent = nullptr);

    /// Announces a change of the named property that did not go through SetProperty.
    void RaisedOnPropertyChanged(const char* propertyName);

protected:
    /// Stores `value` and emits `changed` unless the field already holds an equal value; true when it stored.
    template <typename T, typename Owner>
    bool SetProperty(T& backingStore, T value, void (Owner::*changed)())
    {
        if (IsSame(backingStore, value))
            return false;
        backingStore = std::move(value);
        (static_cast<Owner*>(this)->*changed)();
        return true;
    }

    /// Announces a change of every property, each once, as after a reload of the whole object.
    void NotifyAllPropertiesChanged();

private:
    template <typename T>
    static bool IsSame(const T& a, const T& b)
    {
        return a == b;
    }

    // An absent text is not an empty one, and a page may show the two differently.
    static bool IsSame(const QString& a, const QString& b) { return IsSameText(a, b); }
};

} // namespace Vontarel::App
