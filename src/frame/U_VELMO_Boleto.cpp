// Slip approval checks.
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Dialogs.h"

using platform::db::Query;

namespace velmo {

bool VerificaHomologacaoBoleto(const QString& conta, bool avisa, long long sequencialContaCorrente,
                               long long idEspecieCobranca) {
    Query q;
    q.SetSql(QString::fromUtf8(VerificaHomologacaoBoleto_SQL));
    q.ParamByName(QStringLiteral("especie")).setAsInteger(idEspecieCobranca);
    q.ParamByName(QStringLiteral("conta")).setAsInteger(sequencialContaCorrente);
    q.Open();
    if (!q.IsEmpty()) return true;
    if (avisa)
        platform::ui::MessageBox(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + conta +
                                     QStringLiteral(", espécie de cobrança ") +
                                     QStringLiteral("%1").arg(idEspecieCobranca, 5, 10, QLatin1Char('0')) + QStringLiteral(" ") +
                                     QStringLiteral(" e não será possível a emissão do boleto, por favor, contacte o "
                                                    "administrador do sistema!"),
                                 QStringLiteral(".:: Advertência ::."), platform::ui::MB_ICONWARNING);
    return false;
}

bool PermiteImprimirBoleto(const QString& /*naoUsado*/, long long idTituloReceber) {
    // The title's kind and account (the correspondent account, else its own, else the bank's),
    // and the state of the NF-e of its note, in one read.
    Query q;
    q.SetSql(QString::fromUtf8(PermiteImprimirBoleto_SQL));
    q.ParamByName(QStringLiteral("titulo")).setAsInteger(idTituloReceber);
    q.Open();
    if (q.IsEmpty()) return false;
    if (!VerificaHomologacaoBoleto(q.FieldByName(QStringLiteral("texto_conta")).AsString(), true,
                                   q.FieldByName(QStringLiteral("conta")).AsInteger(),
                                   q.FieldByName(QStringLiteral("id_especie_cobranca")).AsInteger()))
        return false;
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
    Query q;
    q.SetSql(QString::fromUtf8(PermiteImprimirBoletosNota_SQL));
    q.ParamByName(QStringLiteral("nota")).setAsInteger(sequencialNotaSaida);
    q.Open();
    std::vector<long long> titulos;
    for (q.First(); !q.Eof(); q.Next()) titulos.push_back(q.Fields(0).AsInteger());
    bool permite = true;
    // Every group is checked, also after a refusal, so each refused group shows its message.
    for (long long t : titulos) permite = PermiteImprimirBoleto(QStringLiteral("V"), t) && permite;
    return permite;
}

}  // namespace velmo
