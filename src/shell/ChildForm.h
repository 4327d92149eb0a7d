#pragma once

#include <QList>
#include <QWidget>

class QMdiSubWindow;
class QMenu;

// Base of every program window: a child of the main window's document area. A program window
// builds its controls in its constructor, runs its loading steps in Form_Load once it sits in
// the main window, and its closing steps in Form_Unload, whichever way it is closed.
class ChildForm : public QWidget {
    Q_OBJECT
public:
    explicit ChildForm(const QString& name, QWidget* parent = nullptr);

    // Menus that replace the main window's menu bar while this window is active; none for
    // windows without a menu bar of their own.
    const QList<QMenu*>& Menus() const { return m_menus; }

    QMdiSubWindow* SubWindow() const;

    // Closes and destroys the window (its frame included); a second call does nothing.
    void CloseForm();
    bool IsClosed() const { return m_closed; }

    // Whether the person may close the window from its frame (close box, window menu, Ctrl+F4).
    // A window that is not closable that way goes only by its own commands or by the program.
    bool ClosableByUser() const { return m_closableByUser; }
    // Whether the window fills the document area rather than keeping a size of its own.
    bool FillsClientArea() const { return m_filledArea != nullptr; }

    // Position of the window's frame inside the main window's document area, in twips. A window
    // that would reach below the area is moved up until its bottom edge shows.
    void MoveTwips(int left, int top);
    int WidthTwips() const;
    // Where a program window puts itself when it loads: horizontally centred on the screen, less
    // `keptLeft` twips taken by a panel on the left, at the top of the document area.
    void PlaceCentredAtTop(int keptLeft = 0);
    // Where a window of its own size (the journal, the rune library) puts itself: as large as
    // `preferred` where the document area has room, never larger than the area, centred at its top.
    void PlaceWithinArea(QSize preferred);

    // Gives the window a fixed client area of the designed size in twips (drawn at the window's
    // zoom).
    void SetClientSizeTwips(int width, int height);

    // How much smaller than designed the window is drawn: 1 where the document area has room for
    // its designed composition, less where it has not (down to nine tenths of the size the window
    // has on an unscaled screen; below that the area scrolls). Worked out again whenever the
    // area changes, and applied to every control, font and picture of the window.
    double Zoom() const { return m_zoom; }
    // Called by the main window once the window sits in the document area, before Form_Load.
    void FitArea();
    // Makes the window take the whole document area of the main window, and keep taking it as
    // the area changes. Its controls keep their designed places relative to one another and sit
    // centred in the area as one composition; an area smaller than the composition scrolls.
    void FillClientArea();

    // Called by the main window.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}

Q_SIGNALS:
    void formClosed();

protected:
    void AddMenu(QMenu* menu) { m_menus.append(menu); }
    // Called in the constructor, before the main window frames the window.
    void SetClosableByUser(bool closable) { m_closableByUser = closable; }
    virtual void Form_Unload() {}
    // The zoom has changed and every control built from twips has been redrawn at it: a window
    // redoes here what it placed or wrote itself (pictures it sized by hand, rich text).
    virtual void Form_Zoom() {}
    // The person closes the window from its frame. True lets the close go ahead; a window whose
    // frame close means one of its own commands returns false and runs that command instead.
    virtual bool Form_UserClose() { return true; }
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CentreComposition();
    void FitFilledArea();
    void WatchArea();
    void UpdateZoom();
    void SetZoom(double zoom);
    void ScrollIntoView(QWidget* control);

    QList<QMenu*> m_menus;
    bool m_closed = false;
    bool m_closableByUser = true;
    bool m_closingByProgram = false;
    QSize m_composition;              // designed extent of the controls, margins included; empty until filling
    QPoint m_compositionShift;        // how far the controls now sit from their designed places
    QWidget* m_filledArea = nullptr;  // the document area's viewport this window fills
    QWidget* m_watchedArea = nullptr; // the document area's viewport whose size sets the zoom
    QSize m_designedClient;           // fixed client size in twips; empty for other windows
    double m_zoom = 1.0;
    bool m_placed = false; // placed by PlaceCentredAtTop, with
    int m_keptLeft = 0;    // the twips kept on the left then
};
