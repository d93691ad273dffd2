// The simulator as a program for manual runs: prints the address it listens on, then serves
// until stopped.
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "backoffice_sim/backoffice_sim.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("backoffice_sim");
    QCommandLineParser parser;
    parser.setApplicationDescription("Loopback back-office simulator for Norvek POS.");
    parser.addHelpOption();
    QCommandLineOption portOption("port", "Port on 127.0.0.1 (0 picks a free one).", "port", "0");
    parser.addOption(portOption);
    parser.process(app);

    bool ok = false;
    const auto requested = parser.value(portOption).toUShort(&ok);
    if (!ok) {
        std::fprintf(stderr, "backoffice_sim: invalid port\n");
        return 2;
    }
    norvek::sim::BackofficeSim sim;
    if (sim.listen(requested) == 0) {
        std::fprintf(stderr, "backoffice_sim: cannot listen on 127.0.0.1:%u\n", unsigned(requested));
        return 1;
    }
    std::printf("backoffice_sim listening on %s\n", qPrintable(sim.baseUrl().toString()));
    std::fflush(stdout);
    return app.exec();
}
