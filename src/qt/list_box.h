#pragma once
// A list box: a list view that shows the focus even while it holds no items,
// where the view alone would show nothing.

#include <QListView>

namespace vrex::qt {

class ListBox final : public QListView {
public:
    explicit ListBox(QWidget* parent = nullptr) : QListView(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace vrex::qt
