#pragma once

#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

// The text of a windowed line edit, with no widget: the whole text, however long, the window of it
// that the edit shows (never more than `longestWindow` characters, always ending at the end of
// the whole text), the cursor and the selection, the history of the user's edits, and a text
// remembered to go back to.
//
// Positions are in the whole text. The part before the window is "kept aside"; the cursor and the
// selection lie in the window, except that a selection of the whole window takes the part kept
// aside with it: it then runs from 0, and copying, replacing or deleting it acts on the whole
// text.
//
// Each edit of the user's is a step of the history that Undo takes back and Redo does again, each
// bringing back the whole text, cursor, selection and window exactly as they were. A run of keys
// typed, or of Backspace or of Delete, with the cursor not moved in between, is one step, as in
// QLineEdit. A text set by code starts a new history; an edit after an Undo drops what Redo had.
//
// The history costs little however long the text: the part kept aside by a state is where it lies
// in the whole text as last put together, until that text is written over there; only then does
// the state hold the old text (shared, not copied). A key typed beside millions of characters
// kept aside so copies none of them.
class WindowedText {
public:
    // What a re-windowing leaves in the window at most, unless the cursor or the selection
    // starts before it.
    static constexpr qsizetype shownLength = 512;
    // The most the window ever holds; between the two, typing needs no re-windowing.
    static constexpr qsizetype longestWindow = 2 * shownLength;

    // What an edit of the window was, for the runs that make one step.
    enum class Edit { Typing, Backspacing, Deleting, Other };

    QString whole() const;
    // Whether whole() == text, found without putting the whole text together.
    bool holds(QStringView text) const;
    qsizetype size() const { return keptLength_ + window_.size(); }
    const QString& window() const { return window_; }
    qsizetype windowStart() const { return keptLength_; }

    qsizetype cursor() const { return cursor_; }
    qsizetype anchor() const { return anchor_; }
    bool hasSelection() const { return anchor_ != cursor_; }
    qsizetype selectionStart() const { return std::min(anchor_, cursor_); }
    qsizetype selectionEnd() const { return std::max(anchor_, cursor_); }
    // Whether the selection takes the part kept aside, which it does only whole.
    bool selectsKeptAside() const { return hasSelection() && selectionStart() < keptLength_; }
    QString selectedText() const;
    // Where the cursor and the selection's anchor stand in the window.
    int windowCursor() const { return inWindow(cursor_); }
    int windowAnchor() const { return inWindow(anchor_); }
    // Changes whenever the window or the part kept aside is set anew, rather than edited in the
    // window.
    unsigned revision() const { return revision_; }

    // Sets the text as code does: the cursor at the end, showing the last `shownLength`
    // characters, a new history. False, changing nothing, if it holds the text already.
    bool setText(QString text);
    // Sets the window as code does, the part kept aside left as it is; a new history.
    void setWindow(QString window);

    // The user's: selects from anchor to cursor, positions in the window.
    void select(int anchor, int cursor);
    // The user's edit of the window, leaving it `window` with the selection from anchor to cursor
    // in it. It replaced whatever was selected, and so the part kept aside where that was.
    void editWindow(QString window, int anchor, int cursor, Edit edit);
    // The user's: inserts text at the cursor over the selection, one step. False, changing
    // nothing, where there is neither text nor selection.
    bool insert(const QString& text);
    bool undo();
    bool redo();
    bool isUndoAvailable() const { return done_ > 0; }
    bool isRedoAvailable() const { return done_ < steps_.size(); }

    // Remembers the text as it stands, for returnToRemembered().
    void remember();
    // Sets the text remembered, as setText() does, and forgets it. False if none was remembered
    // or it is the text held.
    bool returnToRemembered();

private:
    // A text, cursor and selection as they stood. The part kept aside is `source`'s first
    // keptLength characters, or whole_'s while source is empty.
    struct State {
        std::optional<QString> source;
        qsizetype keptLength;
        QString window;
        qsizetype anchor;
        qsizetype cursor;
    };
    struct Step {
        Edit edit;
        State before;
        State after;
    };

    int inWindow(qsizetype position) const;
    State state() const;
    void restore(State state);
    // Before whole_ is written over from `from` on: each state whose part kept aside reaches
    // beyond holds whole_ from then on.
    void holdKeptAsideBeyond(qsizetype from);
    void replaceWhole(QString whole);
    // Keeps the first `start` characters aside, the window the rest.
    void keepAside(qsizetype start);
    // Lays the window out anew: `shownLength` characters, or from earlier where the cursor or
    // the selection starts, never more than `longestWindow`.
    void rewindow();
    // The cursor at the end, and the window the text's last `shownLength` characters.
    void showEnd();
    // Re-windows a window grown longer than `longestWindow`.
    void boundWindow();
    // A step of the user's edit begins: a step of its own, or the run it continues.
    void beginStep(Edit edit);
    void endStep();
    void startHistory();

    // The whole text as last put together: its first keptLength_ characters are the part kept
    // aside, the rest may be out of date. Shared with whoever holds it; written in place when
    // nobody does.
    mutable QString whole_;
    qsizetype keptLength_ = 0;
    QString window_;
    qsizetype anchor_ = 0;
    qsizetype cursor_ = 0;
    unsigned revision_ = 0;
    std::vector<Step> steps_;
    // How many of steps_ are done; the rest are undone, for Redo.
    std::size_t done_ = 0;
    // Set when the cursor or the selection moves: the next edit starts a step of its own.
    bool moved_ = false;
    std::optional<State> remembered_;
};
