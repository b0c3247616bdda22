#pragma once
// Windows that exist at most once: instance() creates on first use,
// isOpenAndVisible() and exists() never create, and closing destroys
// (WA_DeleteOnClose), so the next instance() makes a fresh one.
#include <QPointer>
#include <QWidget>

template <typename T>
class SingleInstance {
public:
    static T *instance()
    {
        if (!s_instance) {
            s_instance = new T();
            s_instance->setAttribute(Qt::WA_DeleteOnClose, true);
        }
        return s_instance;
    }
    static bool exists() { return !s_instance.isNull(); }
    static bool isOpenAndVisible() { return s_instance && s_instance->isVisible(); }
    static void closeIfOpen()
    {
        if (s_instance)
            s_instance->close();
    }

private:
    static inline QPointer<T> s_instance;
};
