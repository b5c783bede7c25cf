// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "support.h"

#include "nagrania.h"

#include "okna.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/panel.h"
#include "ui_uoperacje.h"
#include "uoperacje.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <chrono>

// Carries out the longer helpers of the test support: recorded services, a temporary working
// folder, drivers for the main window and builders of sound data. The window helpers act on the
// global FOperacje, so the program's main window must exist before they are called. WatchingSound
// combines both sides, reading the lit tiles through litTiles() before it hands the file to the
// real device.
QStringList RecordingMessages::texts() const {
    QStringList t;
    for (const Message& m : shown)
        t << m.text;
    return t;
}

bool RecordingSound::record(const QString& path, bool sync) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The bytes are read now, so a later overwrite of the same path leaves this entry as it was
    // played.
    plays.append({path, f.readAll(), sync});
    return true;
}

Bank::Bank(const QStringList& pictures)
    : m_previous(QDir::currentPath()) {
    QDir(m_dir.path()).mkpath(QStringLiteral("Zasoby"));
    for (const QString& p : pictures)
        addPicture(QStringLiteral("Zasoby/") + p);
    QDir::setCurrent(m_dir.path());
}

Bank::~Bank() {
    // Runs before m_dir is destroyed and removes the folder, so the process is not left in a
    // deleted directory.
    QDir::setCurrent(m_previous);
}

void Bank::addPicture(const QString& relativePath) const {
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::yellow);
    // Saving makes no folders: a picture in a new subfolder needs addFolder() first.
    img.save(m_dir.filePath(relativePath), "JPG");
}

void Bank::addFolder(const QString& relativePath) const {
    QDir(m_dir.path()).mkpath(relativePath);
}

void Bank::addFile(const QString& relativePath, const QByteArray& content) const {
    QFile f(m_dir.filePath(relativePath));
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

QList<int> litTiles() {
    QList<int> lit;
    for (int k = 1; k <= 10; ++k)
        if (FOperacje->PanelSylaby(k)->tag() == 1)
            lit << k;
    return lit;
}

bool WatchingSound::playSync(const QString& path) {
    // Noted before the play, which blocks until the sound ends.
    litAtPlay << litTiles();
    const auto teraz = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    const qint64 began = teraz();
    const bool played = real.playSync(path);
    syncPlays.append({began, teraz()});
    return played;
}

int runTileMotion() {
    Timer& t = FOperacje->timer("TimerSylaby");
    int ticks = 0;
    // The cap ends a motion that never stops its timer; a result of 100 can mean that.
    while (t.enabled() && ticks < 100) {
        FOperacje->TimerSylabyTimer();
        ++ticks;
    }
    return ticks;
}

bool selectPicture(const QString& name) {
    FileListBox* list = FOperacje->ui().FileListBox1;
    const qsizetype row = list->names().indexOf(name);
    if (row < 0)
        return false;
    list->zaznacz(int(row));
    return true;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray samplePattern(int frames, int seed) {
    QByteArray samples;
    QDataStream out(&samples, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The remainder keeps left within 1000 to 20999 and right within -20999 to -1000, so both fit
    // 16 bits. Frame 1 is 1037, -1053 for seed 0 and 1039, -1056 for seed 1; frame 0 is the same
    // for every seed.
    for (int i = 0; i < frames; ++i)
        out << qint16(1000 + (i * (37 + 2 * seed)) % 20000)
            << qint16(-1000 - (i * (53 + 3 * seed)) % 20000);
    return samples;
}

QByteArray wavFile(const QByteArray& samples, quint32 rate, quint16 channels, quint16 bits,
                   qint64 declaredLength, quint16 format) {
    return ZlozWav({format, channels, int(rate), bits}, samples, declaredLength);
}

void useDiskAudio(const QString& outputFile) {
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(outputFile));
}

QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> entries;
    const QDir root(folder);
    // System also lists links whose target is gone.
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        QByteArray& entry = entries[root.relativeFilePath(info.filePath())];
        // Asked first, because isDir() follows a link and would report one to a folder as a
        // folder.
        if (info.isSymLink())
            entry = "link to " + QFile::encodeName(info.symLinkTarget());
        else if (info.isDir())
            entry = "folder";
        else
            entry = QCryptographicHash::hash(readFile(info.filePath()), QCryptographicHash::Sha1);
    }
    return entries;
}
