/*
 * Holds a text as a part kept aside, the first keptLength_ characters of whole_, and a window, the
 * rest, where edits are made. Past keptLength_, whole_ may be out of date until whole() writes the
 * window there. Anchor and cursor count from the start of the whole text. editWindow() and
 * insert() work between beginStep() and endStep(), which record the states that undo() and redo()
 * restore.
 */
#include "toolkit/windowedtext.h"

#include <utility>

QString WindowedText::whole() const {
    if (keptLength_ == 0)
        return window_;
    if (QStringView(whole_).sliced(keptLength_) == window_)
        return whole_;
    if (whole_.isDetached()) {
        // Nobody holds the whole text as last put together: only its window is written anew, so
        // a key typed beside millions of characters kept aside copies none of them.
        whole_.truncate(keptLength_);
        whole_.append(window_);
    } else {
        QString text;
        // Room for the longest window, which the next key then writes in place.
        text.reserve(keptLength_ + std::max(window_.size(), longestWindow));
        text.append(QStringView(whole_).first(keptLength_)).append(window_);
        whole_ = std::move(text);
    }
    return whole_;
}

bool WindowedText::holds(QStringView text) const {
    const QStringView kept = QStringView(whole_).first(keptLength_);
    // A text sharing the edit's own needs no comparing of the part kept aside.
    const bool sameKept = text.data() == kept.data() || text.startsWith(kept);
    return text.size() == size() && sameKept && text.sliced(keptLength_) == window_;
}

QString WindowedText::selectedText() const {
    if (selectsKeptAside())
        return whole();
    return window_.sliced(selectionStart() - keptLength_, selectionEnd() - selectionStart());
}

int WindowedText::inWindow(qsizetype position) const {
    return static_cast<int>(std::clamp<qsizetype>(position - keptLength_, 0, window_.size()));
}

bool WindowedText::setText(QString text) {
    if (holds(text))
        return false;
    startHistory();
    replaceWhole(std::move(text));
    showEnd();
    return true;
}

void WindowedText::setWindow(QString window) {
    startHistory();
    window_ = std::move(window);
    anchor_ = cursor_ = size();
    boundWindow();
}

void WindowedText::select(int anchor, int cursor) {
    qsizetype wholeAnchor = keptLength_ + anchor;
    qsizetype wholeCursor = keptLength_ + cursor;
    // A selection of the entire window reaches back over the part kept aside. With 1000 characters
    // kept and a window of 200, anchor 200 and cursor 0 become 1200 and 0.
    if (keptLength_ > 0 && std::min(anchor, cursor) == 0 &&
        std::max(anchor, cursor) == window_.size() && !window_.isEmpty())
        (anchor < cursor ? wholeAnchor : wholeCursor) = 0;
    if (wholeAnchor != anchor_ || wholeCursor != cursor_) {
        anchor_ = wholeAnchor;
        cursor_ = wholeCursor;
        moved_ = true;
    }
}

void WindowedText::editWindow(QString window, int anchor, int cursor, Edit edit) {
    beginStep(edit);
    // The selection is still the one from before the edit. If it took in the part kept aside, the
    // edit replaced that too, so it goes before the new positions are counted from keptLength_.
    if (selectsKeptAside())
        replaceWhole(QString());
    window_ = std::move(window);
    anchor_ = keptLength_ + anchor;
    cursor_ = keptLength_ + cursor;
    boundWindow();
    endStep();
}

bool WindowedText::insert(const QString& text) {
    if (text.isEmpty() && !hasSelection())
        return false;
    beginStep(Edit::Other);
    const qsizetype from = selectionStart();
    const qsizetype to = selectionEnd();
    // A change that stays in the window and fits there leaves whole_ alone; only the last case has
    // to put the entire text together again.
    if (from >= keptLength_ && window_.size() - (to - from) + text.size() <= longestWindow) {
        window_.replace(from - keptLength_, to - from, text);
    } else if (from == 0 && to == size()) {
        replaceWhole(text);
    } else {
        const QString before = whole();
        QString after;
        after.reserve(before.size() - (to - from) + text.size());
        after.append(QStringView(before).first(from))
            .append(text)
            .append(QStringView(before).sliced(to));
        replaceWhole(std::move(after));
    }
    anchor_ = cursor_ = from + text.size();
    boundWindow();
    endStep();
    return true;
}

bool WindowedText::undo() {
    if (!isUndoAvailable())
        return false;
    --done_;
    restore(steps_[done_].before);
    return true;
}

bool WindowedText::redo() {
    if (!isRedoAvailable())
        return false;
    restore(steps_[done_].after);
    ++done_;
    return true;
}

void WindowedText::remember() {
    remembered_ = state();
}

bool WindowedText::returnToRemembered() {
    if (!remembered_)
        return false;
    State remembered = *std::exchange(remembered_, std::nullopt);
    // Without a source, the remembered part kept aside is still the start of whole_, so equal
    // lengths mean equal text.
    if (!remembered.source && remembered.keptLength == keptLength_ && remembered.window == window_)
        return false;
    startHistory();
    restore(std::move(remembered));
    showEnd();
    return true;
}

WindowedText::State WindowedText::state() const {
    return {std::nullopt, keptLength_, window_, anchor_, cursor_};
}

void WindowedText::restore(State state) {
    // A state with a source brings its own text. Otherwise whole_ still begins with its part kept
    // aside, and only states that keep more need a hold on whole_ first.
    if (state.source)
        replaceWhole(std::move(*state.source));
    else
        holdKeptAsideBeyond(state.keptLength);
    keptLength_ = state.keptLength;
    window_ = std::move(state.window);
    anchor_ = state.anchor;
    cursor_ = state.cursor;
    moved_ = true;
    ++revision_;
}

void WindowedText::beginStep(Edit edit) {
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    // Keys of one kind with no cursor move between them share a step: after typing a, b and c, the
    // step has the state before a and the state after c, and one undo takes back all three.
    const bool continuesRun =
        edit != Edit::Other && !moved_ && done_ > 0 && steps_.back().edit == edit;
    if (!continuesRun) {
        steps_.push_back({edit, state(), state()});
        ++done_;
    }
    moved_ = false;
}

void WindowedText::endStep() {
    steps_.back().after = state();
}

void WindowedText::startHistory() {
    steps_.clear();
    done_ = 0;
    moved_ = false;
}

void WindowedText::holdKeptAsideBeyond(qsizetype from) {
    // A state without a source relies on the start of whole_. Before characters past `from` may be
    // overwritten, states reaching beyond it take a share of whole_, and whole() then builds a new
    // string instead of writing into the shared one.
    const auto hold = [this, from](State& state) {
        if (!state.source && state.keptLength > from)
            state.source = whole_;
    };
    for (Step& step : steps_) {
        hold(step.before);
        hold(step.after);
    }
    if (remembered_)
        hold(*remembered_);
}

void WindowedText::replaceWhole(QString whole) {
    holdKeptAsideBeyond(0);
    whole_ = std::move(whole);
    keptLength_ = 0;
    window_ = whole_;
    ++revision_;
}

void WindowedText::keepAside(qsizetype start) {
    if (keptLength_ == 0)
        whole_ = window_;
    else
        whole();
    // A window never starts inside a surrogate pair. at(), not [], which would copy a shared text.
    if (start > 0 && whole_.at(start).isLowSurrogate())
        --start;
    holdKeptAsideBeyond(start);
    keptLength_ = start;
    window_ = start == 0 ? whole_ : whole_.sliced(start);
    ++revision_;
}

void WindowedText::rewindow() {
    const qsizetype end = size();
    // The window starts shownLength before the end, or earlier to take in the selection, but not
    // for more than longestWindow. If these were 100 and 400 in a text of 1000, a selection from
    // 700 would start it at 700, one from 300 at 600.
    keepAside(std::max(
        {qsizetype(0), std::min(end - shownLength, selectionStart()), end - longestWindow}));
}

void WindowedText::showEnd() {
    anchor_ = cursor_ = size();
    rewindow();
}

void WindowedText::boundWindow() {
    if (window_.size() > longestWindow)
        rewindow();
}
