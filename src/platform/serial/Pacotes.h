#pragma once
// What a serial reader sends, cut into packets: with a start string, what follows it (anything
// before is dropped); each packet ends before the stop string, which it does not carry. Without a
// stop string every reception is a packet. Pure: the port's splitter and the fuzz target use it.
#include <QByteArray>
#include <QList>

namespace platform::serial {

class CortePacotes {
public:
    // The strings; changed between receptions, what waits is cut by the new ones.
    QByteArray Inicio, Fim;
    // The packets a reception completes, in order; the rest waits for the next one.
    QList<QByteArray> Recebe(const QByteArray& dados);
    void Limpa();
    // What waits for its stop string.
    const QByteArray& Pendente() const { return buffer_; }

private:
    QByteArray buffer_;
    bool comecou_ = false;
};

}  // namespace platform::serial
