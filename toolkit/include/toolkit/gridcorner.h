#pragma once

#include <QWidget>

// The cell where a grid's fixed row and fixed column meet, painted as the other fixed cells.
class GridCorner : public QWidget {
    Q_OBJECT

public:
    explicit GridCorner(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};
