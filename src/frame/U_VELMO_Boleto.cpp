// Slip approval checks.
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"

using platform::db::Sql;

namespace velmo {

// The account and kind are approved when the query finds at least one row. The lookup uses
// sequencialContaCorrente; conta is just the text for the message. avisa controls the warning and
// not the result.
bool VerificaHomologacaoBoleto(const QString& conta, bool avisa, long long sequencialContaCorrente,
                               long long idEspecieCobranca) {
    Sql consulta(QString::fromUtf8(VerificaHomologacaoBoleto_SQL));
    auto& q = consulta.Bind("especie", idEspecieCobranca).Bind("conta", sequencialContaCorrente).Open();
    if (!q.IsEmpty()) return true;
    // The kind is shown with at least five digits: 12 appears as "00012".
    if (avisa)
        platform::ui::MessageBox(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + conta +
                                     QStringLiteral(", espécie de cobrança ") +
                                     QStringLiteral("%1").arg(idEspecieCobranca, 5, 10, QLatin1Char('0')) + QStringLiteral(" ") +
                                     QStringLiteral(" e não será possível a emissão do boleto, por favor, contacte o "
                                                    "administrador do sistema!"),
                                 QStringLiteral(".:: Advertência ::."), platform::ui::MB_ICONWARNING);
    return false;
}

// The tests run from the account to the note, and the first that decides ends the method. An
// unknown title is refused without a message; the other refusals show one.
bool PermiteImprimirBoleto(const QString& /*naoUsado*/, long long idTituloReceber) {
    // The title's kind and account (the correspondent account, else its own, else the bank's),
    // and the state of the NF-e of its note, in one read.
    Sql consulta(QString::fromUtf8(PermiteImprimirBoleto_SQL));
    auto& q = consulta.Bind("titulo", idTituloReceber).Open();
    if (q.IsEmpty()) return false;
    // With avisa true the check shows its own warning, so no second message is needed here.
    if (!VerificaHomologacaoBoleto(q.FieldByName(QStringLiteral("texto_conta")).AsString(), true,
                                   q.FieldByName(QStringLiteral("conta")).AsInteger(),
                                   q.FieldByName(QStringLiteral("id_especie_cobranca")).AsInteger()))
        return false;
    // From here on the note decides. A title without a note passes, as does a note in state "A" or
    // one whose forma_emissao is not 1. What remains is a note with forma_emissao 1 that is not
    // yet in state "A".
    if (q.FieldByName(QStringLiteral("id_nota_fiscal")).IsNull()) return true;
    if (q.FieldByName(QStringLiteral("situacao")).AsString() == QLatin1String("A")) return true;
    if (q.FieldByName(QStringLiteral("forma_emissao")).IsNull() ||
        q.FieldByName(QStringLiteral("forma_emissao")).AsInteger() != 1)
        return true;
    platform::ui::MessageBox(QStringLiteral("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !"),
                             QStringLiteral(".:: Advertência ::."), platform::ui::MB_ICONWARNING);
    return false;
}

bool PermiteImprimirBoletosNota(long long sequencialNotaSaida) {
    Sql consulta(QString::fromUtf8(PermiteImprimirBoletosNota_SQL));
    auto& q = consulta.Bind("nota", sequencialNotaSaida).Open();
    // The ids are read out before the first check, because each check opens queries of its own and
    // may stop at a message box.
    std::vector<long long> titulos;
    for (q.First(); !q.Eof(); q.Next()) titulos.push_back(q.Fields(0).AsInteger());
    // Starts as true, so a note with no rows is permitted.
    bool permite = true;
    // Every group is checked, also after a refusal, so each refused group shows its message.
    for (long long t : titulos) permite = PermiteImprimirBoleto(QStringLiteral("V"), t) && permite;
    return permite;
}

}  // namespace velmo
