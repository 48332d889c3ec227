#pragma once
// What the NF-e hand-off writes outside the note text: the archive row of a note, the text file
// in the company's folder, and the web emitter's address.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

#include "invoicing/U_NFe_Texto.h"

namespace platform::db {
class DataSet;
}

namespace invoicing::nfe {

// The current row of a query as the writer's fields, by column name.
Campos LinhaCampos(platform::db::DataSet& ds);
// Every row from the current one on.
QList<Campos> LinhasCampos(platform::db::DataSet& ds);

// At most this many notes per call.
constexpr int kMaxNotas = 200;

// Refuses (rtl::Exception) a call of more notes than a file holds, before anything is written.
void VerificaQuantidade(int count);
// The refusal of a list of more notes than one hand-off takes.
QString MensagemQuantidade(int count);

// Kinds whose notes are incoming notes, archived apart.
bool TipoEntrada(const QString& tpnf);

// Inserts or replaces the note's archived text in the caller's transaction; commits nothing.
// A failure raises rtl::Exception " - Erro ao registro de log: " + carriage return + the cause.
void GravaArquivoTexto(const QString& tpnf, qint64 sequencialNota, const QString& texto);

// Creates or overwrites pasta + "/" + nome with the bytes. A failure raises rtl::Exception with
// the file, the folder to check and the cause.
void SalvaArquivo(const QString& pasta, const QString& nome, const QByteArray& conteudo);

// "http://" + host + ":" + port + "/velmo-nfe/", or empty with the reason in `motivo` when the
// host is not a plain host name or address or the port not a number from 1 to 65535.
std::optional<QUrl> UrlEmissorWeb(const QString& host, const QString& porta, QString* motivo);

}  // namespace invoicing::nfe
