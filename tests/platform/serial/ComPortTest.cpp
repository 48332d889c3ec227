// The serial port over a pseudo-terminal: the device a stored name stands for, only devices
// opened, the open state told to its lights, and packets cut at their start and stop strings
// however the reception is split.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "fixtures/PtyFalso.h"
#include "platform/serial/ComPort.h"

using namespace platform::serial;

namespace {

TEST(ComPort, StoredNamesStandForDevices) {
    // COM numbers start at 1 and ttyS numbers at 0, hence COM12 and ttyS11. COM0 has no such
    // device, so it is treated like other plain names and just gets "/dev/" in front; a full path
    // stays as it is.
    const std::pair<const char*, const char*> casos[] = {
        {"COM1", "/dev/ttyS0"},   {"COM2", "/dev/ttyS1"},         {"COM12", "/dev/ttyS11"},
        {"ttyUSB0", "/dev/ttyUSB0"}, {"/dev/pts/7", "/dev/pts/7"}, {"COM0", "/dev/COM0"},
    };
    for (const auto& [porta, dispositivo] : casos) EXPECT_EQ(DeviceName(QString::fromLatin1(porta)), QString::fromLatin1(dispositivo)) << porta;
}

TEST(ComPort, OnlyADeviceIsOpened) {
    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath(QStringLiteral("porta")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    // A regular file, a directory and a missing path. The file does exist and could be opened for
    // writing, so success at opening is not enough to accept it as a port.
    for (const QString& porta : {arquivo.fileName(), pasta.path(), QStringLiteral("/dev/nao-existe-porta")}) {
        ComPort p;
        p.SetPort(porta);
        EXPECT_THROW(p.Open(), EComPort) << porta.toStdString();
        EXPECT_FALSE(p.Connected());
    }
}

TEST(ComPort, LightsFollowTheOpenState) {
    testdb::PtyFalso pty;
    ComPort p;
    p.SetPort(pty.Dispositivo());
    ComLed luz;
    std::vector<bool> mudancas;
    // Records the order of the changes, so a repeated notification would show up as an extra
    // entry.
    luz.OnChange = [&mudancas](QObject*, bool on) { mudancas.push_back(on); };
    luz.SetComPort(&p);
    EXPECT_FALSE(luz.Lit());
    p.Open();
    EXPECT_TRUE(luz.Lit());
    p.Open();  // already open: nothing changes
    p.Close();
    EXPECT_FALSE(luz.Lit());
    // One entry for each real change: attaching to a closed port and opening it twice add none.
    EXPECT_EQ(mudancas, (std::vector<bool>{true, false}));
    // A light put on an open port shows it at once.
    p.Open();
    ComLed outra;
    outra.SetComPort(&p);
    EXPECT_TRUE(outra.Lit());
}

TEST(ComDataPacket, PacketsAreCutAtTheirStringsHoweverTheyArrive) {
    // Each reception is fed separately, so the splits in a row are exactly the ones the packet
    // sees.
    struct Caso {
        const char* nome;
        const char* inicio;
        const char* fim;
        std::vector<QByteArray> recepcoes;
        QStringList pacotes;
    };
    // Unfinished text waits for its stop string: "\n45" completes "123" and leaves "45"
    // undelivered. The literal after "\x02" is split because the digits of "789" would otherwise
    // be read as part of the hex escape.
    const Caso casos[] = {
        {"two in one", "", "\r\n", {"123\r\n456\r\n"}, {"123", "456"}},
        {"one in three", "", "\r\n", {"12", "3\r", "\n45"}, {"123"}},
        {"empty packet", "", "\r\n", {"\r\n"}, {""}},
        {"start string drops what comes before", "\x02", "\r\n", {"lixo\x02" "789\r\nlixo"}, {"789"}},
        {"start string split", "<<", ">", {"xx<", "<abc>"}, {"abc"}},
        {"no stop string: each reception", "", "", {"ab", "cd"}, {"ab", "cd"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ComDataPacket d;
        d.StartString = QString::fromLatin1(c.inicio);
        d.StopString = QString::fromLatin1(c.fim);
        QStringList recebidos;
        d.OnPacket = [&recebidos, &d](QObject* s, const QString& str) {
            // The sender passed to the handler is the packet object itself.
            EXPECT_EQ(s, &d);
            recebidos << str;
        };
        for (const QByteArray& r : c.recepcoes) d.Feed(r);
        EXPECT_EQ(recebidos, c.pacotes);
    }
}

TEST(ComDataPacket, WhatTheDeviceSendsArrivesAsPacketsOnTheEventLoop) {
    testdb::PtyFalso pty;
    ComPort p;
    p.SetPort(pty.Dispositivo());
    ComDataPacket d;
    // Attached before the port is open; data must still reach the packet after Open.
    d.SetComPort(&p);
    d.StopString = QStringLiteral("\r\n");
    QStringList recebidos;
    d.OnPacket = [&recebidos](QObject*, const QString& str) { recebidos << str; };
    p.Open();
    pty.Escreve("A1\r\nB2\r\nC");
    // Completes the "C" of the previous write, so a packet may span two writes.
    pty.Escreve("3\r\n");
    // Reception runs through the event loop, so the test has to let events run until the packets
    // are in; comparing right after writing would find the list empty.
    EXPECT_TRUE(testdb::EsperaEventos([&recebidos] { return recebidos.size() >= 3; }));
    EXPECT_EQ(recebidos, (QStringList{"A1", "B2", "C3"}));
    // Closed and opened again, the port reads on.
    p.Close();
    // Reopening has to start the reading again while the attached packet and its handler stay in
    // place.
    p.Open();
    pty.Escreve("D4\r\n");
    EXPECT_TRUE(testdb::EsperaEventos([&recebidos] { return recebidos.size() >= 4; }));
    // value() gives an empty string if the fourth packet is absent, so the check fails cleanly
    // instead of indexing past the end.
    EXPECT_EQ(recebidos.value(3), QStringLiteral("D4"));
}

}  // namespace
