// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QPushButton>

// A toggle button that sizes itself to its caption: the text's extent in its
// font plus fixed margins, with no minimum width of the style. The main window
// measures words and syllables with one of these, kept out of sight, so the
// word panel and the tiles are measured alike.
class ToggleBox : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setCaption)
public:
    static constexpr int MarginX = 8;
    static constexpr int MarginY = 5;

    explicit ToggleBox(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    // The size the button takes for a caption in a font.
    static QSize extentFor(const QString& caption, const QFont& font);

protected:
    void changeEvent(QEvent* event) override;

private:
    void autoSize();
};
