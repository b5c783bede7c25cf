// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/core/handler.h"

#include <QColor>
#include <QWidget>

// A panel in the manner of the classic desktop toolkits: a face in the button
// colour, a centred caption, an outer and an inner bevel of a given width, an
// integer tag for the program's own use, and detachable click and mouse-down
// handlers. A press is always taken by the panel itself, never passed on to
// the panel behind it.
class Panel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(Bevel bevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(Bevel bevelInner READ bevelInner WRITE setBevelInner)
    Q_PROPERTY(int bevelWidth READ bevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int tag READ tag WRITE setTag)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)

public:
    enum Bevel { None, Lowered, Raised };
    Q_ENUM(Bevel)

    explicit Panel(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    Bevel bevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(Bevel bevel);
    Bevel bevelInner() const { return m_bevelInner; }
    void setBevelInner(Bevel bevel);
    int bevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int width);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The colour of the caption's letters.
    QColor fontColor() const;
    void setFontColor(const QColor& color);

    Handler onClick;     // left button pressed and released over the panel
    Handler onMouseDown; // any button pressed on the panel

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    Bevel m_bevelOuter = Raised;
    Bevel m_bevelInner = None;
    int m_bevelWidth = 1;
    int m_tag = 0;
    bool m_leftPressed = false;
};
