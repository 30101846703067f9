#pragma once

#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QStringList>

#include <functional>
#include <vector>

// What a message box showed while it was open.
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    Qt::WindowModality modality = Qt::NonModal;
    QRect geometry;
};

// Records every message box as it is shown and then closes it, by default with Enter, so a
// test can run code that opens modal boxes and look at them afterwards.
class ModalWatcher : public QObject {
public:
    using Closer = std::function<void(QMessageBox&)>;

    ModalWatcher();
    ~ModalWatcher() override;

    const std::vector<ShownBox>& shown() const { return shown_; }
    // Called once a box is open (its nested event loop running) instead of pressing Enter.
    void closeWith(Closer closer) { closer_ = std::move(closer); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<ShownBox> shown_;
    Closer closer_;
};
