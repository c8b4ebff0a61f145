#pragma once

#include "boundary.h"

#include "accessibility.h"
#include "colour.h"
#include "component.h"
#include "layout.h"
#include "shapehost.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QWidget;
class QMenuBar;

namespace toolkit {

class BoardSurface;
class NumberLineSurface;
class Button;
class FocusNavigator;
class FormBuilder;
class ScaledView;
class Panel;
class Shape;

// Handlers a window offers to its layout, by name.
struct Handlers
{
    std::unordered_map<std::string, std::function<void(Component *sender)>> notify;
    std::unordered_map<std::string, std::function<void(Component *sender, char32_t &key)>> keyPress;
    // The window's closing: the handler may keep it open by setting canClose to false.
    std::unordered_map<std::string, std::function<void(Component *sender, bool &canClose)>> closeQuery;
};

// A top-level window without a frame: it owns every component created for it, finds them by
// name in constant time, and draws the shapes placed directly on its client area.
class Form : public ShapeHost
{
public:
    Form();
    virtual ~Form();

    // Creates the controls, menus and timers of the layout and binds their events.
    void build(const FormSpec &layout, const Handlers &handlers);

    Component *find(const std::string &name) const;
    template<class T>
    T *find(const std::string &name) const
    {
        return dynamic_cast<T *>(find(name));
    }

    // Components created at run time, owned by the window until destroyed.
    Panel *createPanel();
    BoardSurface *createBoardSurface();
    NumberLineSurface *createNumberLine();
    Shape *createShape();
    void destroy(Component *component);

    std::string caption() const;
    void setCaption(const std::string &caption);
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int left);
    void setTop(int top);
    void setBounds(int left, int top, int width, int height);
    bool visible() const;
    void setVisible(bool visible);
    void setEnabled(bool enabled);

    void show();
    // A window larger than the free area of the screen is shown whole, scaled down to fit it,
    // with the same layout; its controls keep their sizes and positions.
    void fitScreen();
    void centreOnScreen();
    void bringToFront();
    void setStayOnTop(bool onTop);
    // False when the close handler kept the window open.
    bool close();

    static int screenWidth();
    static int screenHeight();

    QWidget *widget() const { return window_; }
    // The window on the desktop: the scaled view when the window is scaled, else widget().
    QWidget *shownWidget() const;
    QWidget *clientArea() const { return client_; }
    QMenuBar *menuBar() const { return menuBar_; }

    // The controls Tab and Shift+Tab visit on the screen shown, in the layout's tab order
    // (a panel stands for the controls it holds; hidden or disabled ones are passed over). A
    // focus left outside them goes to the first of them once the running handler has returned.
    // None: every control, except those hidden under a later panel or control.
    void setTabScope(const std::vector<Component *> &controls);
    // Tab and Shift+Tab: the next or previous control that can be used on the screen shown.
    bool moveFocus(bool forward);
    // Whether a control's widget can take input on the screen shown.
    bool usable(QWidget *stop) const;
    // After the screen changed: a focus left on a control that cannot be used moves to the
    // first control of the screen, once the running handler has returned.
    // A panel given is shown anew: its first control takes the focus.
    void checkFocusLater(QWidget *shownPanel = nullptr);

    // Run by the window's events; public so that the Qt side can reach them.
    void runCreate();
    bool runClose();
    void pressDefaultButton();
    void fitLabels();

private:
    friend class Component;
    friend class FormBuilder;
    void rename(Component &component, const std::string &oldName);
    void adopt(Component *component);

    std::string caption_;
    QWidget *window_;
    QWidget *client_;
    QMenuBar *menuBar_ = nullptr;
    ScaledView *view_ = nullptr;
    Button *defaultButton_ = nullptr;
    std::function<void()> onCreate_;
    std::function<bool()> onClose_;
    std::unordered_set<Component *> owned_;
    std::unordered_map<std::string, Component *> index_;
    std::unique_ptr<FocusNavigator> focus_;
};

} // namespace toolkit
