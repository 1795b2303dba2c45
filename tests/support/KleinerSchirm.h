// A window test's own screen: run without a display of its own (QT_QPA_PLATFORM unset or "offscreen"),
// the offscreen platform gets one screen of the given size, at the display scale `skala` unless
// QT_SCALE_FACTOR names one. Call before the QApplication is made; `dir` holds the screen's description
// while the test runs.
#pragma once
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>
#include <initializer_list>

namespace mixtherm::test {

inline void KleinerSchirm(const QTemporaryDir& dir, int breite, int hoehe, double skala = 1) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") return;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral(R"({"screens":[{"name":"small","x":0,"y":0,"width":%1,"height":%2,)"
                                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                       .arg(breite)
                       .arg(hoehe)
                       .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    if (skala != 1 && !qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", QByteArray::number(skala));
}

// Runs this test program once on each of `schirme` ("1280x800x1.5": width, height and display scale),
// each in a process of its own with MIXTHERM_SCHIRM naming the screen; the number of runs that failed.
inline int AufJedemSchirm(int argc, char** argv, std::initializer_list<const char*> schirme) {
    int fehler = 0;
    for (const char* s : schirme) {
        QStringList args;
        for (int k = 1; k < argc; ++k) args << QString::fromLocal8Bit(argv[k]);
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MIXTHERM_SCHIRM"), QString::fromLatin1(s));
        p.setProcessEnvironment(env);
        std::printf("screen %s\n", s);
        std::fflush(stdout);
        p.start(QString::fromLocal8Bit(argv[0]), args);
        if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) ++fehler;
    }
    return fehler;
}

}  // namespace mixtherm::test
