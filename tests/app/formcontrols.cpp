/*
 * Looks up a window's controls by object name and class, once, at construction. The pointers
 * belong to the window, so they must not be used after it is gone.
 */
#include "formcontrols.h"

#include <stdexcept>
#include <string>

namespace {

template <class Control> Control* named(const QWidget& form, const char* name) {
    // findChild matches name and class together and searches nested children too, so a control of
    // another class also gives null and ends in the exception.
    auto* control = form.findChild<Control*>(QLatin1StringView(name));
    if (!control)
        throw std::runtime_error(std::string("the window has no control ") + name +
                                 " of the expected kind");
    return control;
}

} // namespace

FormControls::FormControls(const QWidget& form)
    : Label1(named<TLabel>(form, "Label1")), Label2(named<TLabel>(form, "Label2")),
      StringGrid1(named<TStringGrid>(form, "StringGrid1")), Edit1(named<TEdit>(form, "Edit1")),
      Label3(named<TLabel>(form, "Label3")), Label4(named<TLabel>(form, "Label4")),
      Edit2(named<TEdit>(form, "Edit2")), Button1(named<TButton>(form, "Button1")),
      Button4(named<TButton>(form, "Button4")), Button3(named<TButton>(form, "Button3")),
      Label5(named<TLabel>(form, "Label5")), Edit3(named<TEdit>(form, "Edit3")),
      Label6(named<TLabel>(form, "Label6")), Button2(named<TButton>(form, "Button2")),
      Label7(named<TLabel>(form, "Label7")), Label8(named<TLabel>(form, "Label8")) {}
