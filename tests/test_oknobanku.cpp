// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The bank editor's window as a parent uses it: it fits a small laptop's
// screen and keeps its size, and the synthesiser's fill-in shows its progress
// and stops cleanly on "Anuluj".

#include "nagrywanie.h"
#include "ubank.h"
#include "zasoby.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace bank;

namespace {

void Zapisz(const QString& sciezka, const QByteArray& dane) {
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write(dane);
}

QByteArray Obrazek() {
    QImage obraz(300, 200, QImage::Format_RGB32);
    obraz.fill(Qt::darkCyan);
    return JakoJpeg(obraz);
}

QRect WOknie(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

} // namespace

class TestOknoBanku : public QObject {
    Q_OBJECT
private slots:
    void fitsASmallScreenAndKeepsItsSize();
    void fillInShowsProgressAndCancelsCleanly();
};

void TestOknoBanku::fitsASmallScreenAndKeepsItsSize() {
    QTemporaryDir tmp;
    const QString k = tmp.path();
    QVERIFY(UtworzBank(k));
    for (const char* wyraz : {"kot", "a-be-ce-de-e-ef-gie-ha-i-jo", "Kon-stan-ty-no-pol-czy-ka"})
        Zapisz(k + QStringLiteral("/Zasoby/") + QString::fromUtf8(wyraz) + QStringLiteral(".jpg"),
               Obrazek());
    TFBank okno;
    okno.OtworzBank(k);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    // A 1366 × 768 laptop leaves about 1366 × 700 to a window.
    QVERIFY(okno.minimumSizeHint().width() <= 1366);
    QVERIFY(okno.minimumSizeHint().height() <= 700);
    const QSize rozmiar = okno.size();
    auto* lista = okno.findChild<QTreeWidget*>(QStringLiteral("LVWyrazy"));
    const auto* obraz = okno.findChild<QLabel*>(QStringLiteral("PObrazek"));
    QCOMPARE(lista->topLevelItemCount(), 3);
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        lista->setCurrentItem(lista->topLevelItem(i));
        QCoreApplication::processEvents();
        QCOMPARE(okno.size(), rozmiar);
        // The picture keeps to its own place.
        for (const char* inny : {"PNazwa", "GBNagrania", "GBNowy", "LVWyrazy"})
            QVERIFY2(!WOknie(obraz).intersects(
                         WOknie(okno.findChild<QWidget*>(QString::fromLatin1(inny)))),
                     inny);
    }
}

void TestOknoBanku::fillInShowsProgressAndCancelsCleanly() {
    QTemporaryDir tmp;
    const QString k = tmp.path();
    QVERIFY(UtworzBank(k));
    for (const char* wyraz : {"po-mi-dor", "ba-nan", "gi-ta-ra", "sa-mo-lot", "ko-ro-na",
                              "cy-try-na", "pa-pu-ga", "ce-bu-la"})
        Zapisz(k + QStringLiteral("/Zasoby/") + QString::fromUtf8(wyraz) + QStringLiteral(".jpg"),
               Obrazek());
    TFBank okno;
    okno.OtworzBank(k);
    okno.show();
    auto* postep = okno.findChild<QProgressBar*>(QStringLiteral("PBPostep"));
    auto* uzupelnij = okno.findChild<QPushButton*>(QStringLiteral("BUzupelnij"));
    auto* anuluj = okno.findChild<QPushButton*>(QStringLiteral("BAnuluj"));
    QVERIFY(!postep->isVisible() && !anuluj->isVisible());

    QTest::mouseClick(uzupelnij, Qt::LeftButton);
    QVERIFY(postep->isVisible() && anuluj->isVisible());
    QVERIFY(!uzupelnij->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(postep->value() >= 2, 60000);
    QVERIFY(postep->value() < postep->maximum());
    QTest::mouseClick(anuluj, Qt::LeftButton);
    QVERIFY(!postep->isVisible());
    QVERIFY(uzupelnij->isEnabled());
    QVERIFY(okno.findChild<QLabel*>(QStringLiteral("LStan"))
                ->text()
                .startsWith(QStringLiteral("Przerwano")));
    // What was made is whole; nothing else lies in the bank.
    for (const QString& f : {Zasoby, Sylaby, Sylabizacja})
        for (const QString& n : QDir(k + u'/' + f)
                                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                               QDir::Hidden | QDir::System)) {
            if (n.endsWith(QStringLiteral(".jpg")))
                continue;
            QFile plik(k + u'/' + f + u'/' + n);
            QVERIFY2(plik.open(QIODevice::ReadOnly) && DekodujWav(plik.readAll()), qPrintable(n));
        }
    QVERIFY(!Sprawdz(k).brakujaceNagrania().isEmpty());
}

QTEST_MAIN(TestOknoBanku)
#include "test_oknobanku.moc"
