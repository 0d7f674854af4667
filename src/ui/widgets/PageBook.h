#pragma once

#include <QTabWidget>

#include <functional>
#include <vector>

namespace orvelink {

// The main window's notebook, whose pages are built when they first come to the front: start-up
// builds only the page in front. Until then a tab holds an empty stand-in, which the page
// replaces, so widget(i) is the page once it is built.
class PageBook : public QTabWidget
{
    Q_OBJECT

public:
    explicit PageBook(QWidget *parent = nullptr);

    // A tab whose page make() builds, inside the book (so its controls take the window's font
    // as they are made, rather than being measured again).
    void addPage(const QString &caption, std::function<QWidget *(QWidget *book)> make);
    // Once every tab is in: each tab added would polish the bar again.
    void finishTabs();

    // The page of a tab, built now if it has not been shown yet (null past the last tab).
    QWidget *page(int index);
    bool isBuilt(int index) const;
    // The pages built so far, in tab order.
    QList<QWidget *> builtPages() const;
    // Builds every page (what shows every control at once: tests, screenshots).
    void buildAll();
    // Every page built so far goes, its tab holding a stand-in again until the page is built
    // anew (in the language now spoken, after a switch).
    void unbuildAll();

    // Puts the keyboard on the first control under page that takes it.
    static void focusFirstControl(QWidget *page);

protected:
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp turn the pages from wherever the
    // keyboard is in the window, before a list or a box can take them.
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // A page was just built and took its tab's place.
    void pageBuilt(QWidget *page);

private:
    void turn(int step);

    struct Slot
    {
        QWidget *page = nullptr;
        std::function<QWidget *(QWidget *)> make;
    };
    std::vector<Slot> m_slots;
};

} // namespace orvelink
