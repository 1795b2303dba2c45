// A window test's own screen: run without a display of its own (QT_QPA_PLATFORM unset or "offscreen"),
// the offscreen platform gets one screen of the given size, at the display scale `skala` unless
// QT_SCALE_FACTOR names one. Call before the QApplication is made; `dir` holds the screen's description
// while the test runs.
#pragma once
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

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

}  // namespace mixtherm::test
