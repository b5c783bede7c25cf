// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "uoprogramie.h"

#include "platform/core/errorreport.h"
#include "platform/gui/picturebox.h"
#include "platform/gui/windowdescription.h"
#include "ui_uoprogramie.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>
#include <QShowEvent>
#include <QUrl>

TFOprogramie::TFOprogramie(Platform platform, QWidget* parent)
    : QDialog(parent)
    , m_platform(platform)
    , m_ui(std::make_unique<Ui::TFOprogramie>()) {
    m_ui->setupUi(this);
    WindowDescription::applyFontHeights(this);
    m_ui->Image1->setPicture(Logo());
    setWindowIcon(QIcon(QPixmap::fromImage(Logo())));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    // The publisher's addresses are settings of the build, filled into the stored text.
    QString tekst = m_ui->Memo1->toPlainText();
    tekst.replace(QStringLiteral("{AdresWitryny}"), AdresWitryny());
    tekst.replace(QStringLiteral("{NazwaSerwisuZdjec}"), NazwaSerwisuZdjec());
    m_ui->Memo1->setPlainText(tekst);
    m_ui->LWebLink1->setCaption(AdresWitryny());

    m_ui->Button1->onClick.attach(QStringLiteral("Button1Click"), [this](QObject*) { accept(); });
    m_ui->Image1->onClick.attach(QStringLiteral("Image1Click"),
                                 [this](QObject*) { Image1Click(); });
    m_ui->Image1->onMouseEnter.attach(QStringLiteral("Image1MouseEnter"), [this](QObject*) {
        m_ui->Image1->setCursor(Qt::PointingHandCursor);
    });
    m_ui->Image1->onMouseLeave.attach(QStringLiteral("Image1MouseLeave"), [this](QObject*) {
        m_ui->Image1->setCursor(Qt::ArrowCursor);
    });
    // The hand over the link while the pointer is on it, the arrow elsewhere.
    m_ui->LWebLink1->setCursor(Qt::PointingHandCursor);

    FormCreate();
}

TFOprogramie::~TFOprogramie() = default;

QString TFOprogramie::Podrecznik() {
    // Beside the program in the same layout in the build and once installed.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" MIROVAL_PODRECZNIK));
}

QString TFOprogramie::AdresWitryny() {
    const QString adres = QStringLiteral(MIROVAL_ADRES_WITRYNY);
    return adres.isEmpty() ? QFileInfo(Podrecznik()).path() : adres;
}

QString TFOprogramie::AdresStrony() {
    const QString adres = QStringLiteral(MIROVAL_ADRES_STRONY);
    return adres.isEmpty() ? QUrl::fromLocalFile(Podrecznik()).toString() : adres;
}

QString TFOprogramie::NazwaSerwisuZdjec() {
    return QStringLiteral(MIROVAL_NAZWA_SERWISU_ZDJEC);
}

QImage TFOprogramie::Logo() {
    static const QImage logo = [] {
        QFile plik(QStringLiteral(":/mirovalplus/logo.png"));
        return plik.open(QIODevice::ReadOnly)
                   ? PictureBox::readImage(plik.readAll(), plik.fileName())
                   : QImage();
    }();
    return logo;
}

void TFOprogramie::FormCreate() {
    QStringList wiersze = m_ui->Memo1->toPlainText().split(u'\n');
    wiersze[0] = QStringLiteral("TessviaPlus - wersja 1.0 - nauka czytania sylabami");
    wiersze << QString() << QString();
    m_ui->Memo1->setPlainText(wiersze.join(u'\n'));
}

void TFOprogramie::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFOprogramie::FormShow() {
    if (const QWidget* okno = parentWidget())
        move(okno->x() + 10, okno->y() + 10);
}

QStringList TFOprogramie::ArgumentyPrzegladarki(const QString& szablon, const QString& adres) {
    // The template is split into words before the address goes in, so blanks
    // or quotes in the address never make more arguments of it.
    QStringList argumenty = QProcess::splitCommand(szablon);
    const QString znacznik = QStringLiteral("%s");
    for (QString& a : argumenty) {
        const qsizetype k = a.indexOf(znacznik);
        if (k >= 0) {
            a.replace(k, znacznik.size(), adres);
            return argumenty;
        }
    }
    argumenty.prepend(adres);
    return argumenty;
}

void TFOprogramie::Image1Click() {
    const BrowserService::Browser przegladarka = m_platform.browser.find();
    qDebug().noquote() << QStringLiteral("Path=") + przegladarka.program +
                              QStringLiteral(" Params=") + przegladarka.params;
    QString blad;
    // A browser that cannot be started (or none found) goes to the default
    // error report; the window stays as it is.
    if (!m_platform.browser.start(przegladarka.program,
                                  ArgumentyPrzegladarki(przegladarka.params, AdresStrony()), blad))
        ErrorReport::report(blad);
}
