#pragma once
// A benchmark's widgets application: offscreen unless a display is asked for, and in the machine's
// own time zone read once (an unset TZ makes every local-time conversion look the zone up again).
#include <QApplication>

namespace bench {

namespace detalhe {
inline int& ambiente(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", ":/etc/localtime");
    return argc;
}
}  // namespace detalhe

class Aplicacao : public QApplication {
public:
    Aplicacao(int& argc, char** argv) : QApplication(detalhe::ambiente(argc), argv) {}
};

}  // namespace bench
