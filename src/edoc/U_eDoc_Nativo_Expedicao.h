#pragma once
// The expedition file of a note: the data of the note's shipped boxes, read through the fields
// of the customer's layout, written in the layout's format ("T", "P", "F", "I" and "E" as
// Windows-1252 text, "J" as one line of JSON) into the temporary folder, queued as an e-mail
// attachment once per address of the customer and deleted. Every line ends with CR LF.
//
// A layout field names a column of the data view; only the fields of the list of available
// fields that the view has are accepted, so no layout row changes what the data query does.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "edoc/U_PainelEDoc_Base.h"

namespace platform::db {
class Query;
class DataSet;
}  // namespace platform::db

namespace edoc {

// The letter of a layout's format; empty when the layout does not exist.
QString retornarFormatoArquivoLayout(long long idLayout);
// The database's formatting of one value, as the writer asks it: a number by a mask ("," the
// decimal sign, cut to the mask's length, trimmed), a "DD/MM/YYYY HH24:MI:SS" text by a date
// mask, a text padded or cut to the mask's length (nothing as one blank). A refused mask raises.
QString formatarNumeroMascara(const QString& formato, const QString& valor);
QString formatarDataMascara(const QString& valor, const QString& formato);
QString formatarTextoTamanho(const QString& formato, const QString& valor);

// One expedition run: the log lines go to `log` (the panel's memo), the files to `pastaTemp`.
class ArquivoLayoutExpedicao {
public:
    using Log = std::function<void(const QString& texto, TColor cor)>;
    ArquivoLayoutExpedicao(Log log, QString pastaTemp);

    // 1 once a note had expedition data; 0 after any of the writer's log lines.
    int FcontrolaExibicaoMSGExpedicao = 0;
    // The company has the text of the expedition e-mail.
    bool vExisteAutoTexto = false;

    // Writes, mails and deletes the file of one note. `campos` holds the layout's fields
    // (CAMPO, DESCRICAO, FORMATO) in order. Failures are written to the log; the run goes on.
    void GeraArquivoLayoutExpedicao(platform::db::DataSet& campos, const QString& numeroNota, long long codigoEmpresa,
                                    const QString& nomeDestinatario, long long idLayout, long long idNota, long long idEntidade);
    // Writes the records of `dados` (the data query) in the format into `arquivo`; false for a
    // letter outside the formats (the file left empty). Raises on a value that cannot be formatted, with
    // `campoAtual` naming the field.
    bool FormataCampoLayoutExpedicao(platform::db::Query& dados, const QString& formato, long long idLayout, const QString& arquivo);
    // Queues one e-mail of the company's expedition text with the file attached; the notification
    // and its attachment land together. False (and a red line) when it could not be queued.
    bool gerarNotificacaoArquivoExpedicao(const QString& arquivo, const QString& email, long long codigoEmpresa,
                                          const QString& naoUsado, const QString& chave);

    // The field being written: its position, " - " and its name.
    QString campoAtual;

private:
    // What the run reads once, not per note: the available fields, each layout's format letter
    // and masks, each customer's addresses, each company's e-mail text.
    struct AutoTexto {
        bool existe = false;
        QString mensagem, assunto, remetente;
    };
    const QSet<QString>& disponiveis();
    const QString& formatoLayout(long long idLayout);
    const std::vector<QString>& mascaras(long long idLayout);
    const QStringList& emails(long long idEntidade);
    const AutoTexto& autoTexto(long long codigoEmpresa);

    Log log_;
    QString pasta_;
    std::optional<QSet<QString>> disponiveis_;
    QHash<long long, QString> formatos_;
    QHash<long long, std::vector<QString>> mascaras_;
    QHash<long long, QStringList> emails_;
    QHash<long long, AutoTexto> autoTextos_;
};

}  // namespace edoc
