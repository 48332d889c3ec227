#pragma once
// The weighed boxes of an order as the weighing program writes them: one fixed-width line per
// box. Numbers are read with the comma as decimal separator and the point as thousands
// separator, whatever the process's number format; nothing global is changed.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace loads {

struct CaixaPesada {
    QString pedido, produto;  // as in the file
    QString idLote, numeroCaixa;
    QString peso, pesoEmbalagem, quantidade;  // numbers in the database's notation ("12.345")
    QDateTime producao;
    int linha = 0;
};

// One line (numbered from 1) of file `arquivo`; a field that is not a number, a code (order, box,
// product, date) with anything but digits, a NUL or another control character anywhere, or a date
// that does not exist raises rtl::Exception naming the file, the line and the field.
CaixaPesada LeCaixaPesada(const QString& texto, const QString& arquivo, int linha);

// The clerk's message for a refused line.
QString MensagemLinhaPesos(const QString& arquivo, int linha, const QString& motivo);

// Every line of a file's text (empty lines skipped).
std::vector<CaixaPesada> LeArquivoPesos(const QByteArray& conteudo, const QString& arquivo);

// Imports the boxes of every open order of a load (SEQUENCIAL_ROMANEIO) from `pasta`, in one
// transaction: every order's file must exist before any is read, a bad line or a line whose order
// has no item of its product writes nothing. Each imported order's items are marked shipped and
// brought up to date from their boxes. Raises rtl::Exception with the clerk's message; `progresso`
// is told the step.
void ImportaPesosRomaneio(double sequencialRomaneio, const QString& pasta,
                          const std::function<void(const QString&)>& progresso = {});

}  // namespace loads
