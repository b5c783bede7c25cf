// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "wyrazy.h"

// A picture list held in memory, for the word rules and the word order.
class PlainList final : public ListaPlikow {
public:
    explicit PlainList(QStringList items = {})
        : m_items(std::move(items)) {}
    void setItems(QStringList items) { m_items = std::move(items); }
    int liczba() const override { return int(m_items.size()); }
    QString tekst(int i) const override { return m_items.value(i); }
    int zaznaczony() const override { return m_selected; }
    void zaznacz(int i) override {
        ++m_selections;
        m_selected = (i >= 0 && i < liczba()) ? i : -1;
    }
    // How many times the selection was set.
    int selections() const { return m_selections; }

private:
    QStringList m_items;
    int m_selected = -1;
    int m_selections = 0;
};
