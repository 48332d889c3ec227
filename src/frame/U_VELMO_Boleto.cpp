// Slip approval checks.
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"

using platform::db::Sql;

namespace velmo {

bool VerificaHomologacaoBoleto(const QString& conta, bool avisa, long long sequencialContaCorrente,
                               long long idEspecieCobranca) {
    Sql consulta(QStringLiteral("SELECT hb.versao_patch, COALESCE(hb.homologado, 0) homologado, hb.chave_boleto "
                                "FROM velmo_fin.homologacao_boleto hb "
                                "WHERE hb.id_especie_cobranca = :especie AND hb.sequencial_conta_corrente = :conta"));
    auto& q = consulta.Bind("especie", idEspecieCobranca).Bind("conta", sequencialContaCorrente).Open();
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
    Sql consulta(QStringLiteral(
        "SELECT t.id_especie_cobranca, x.conta, cc.numero_conta || '-' || COALESCE(cc.digito, '') texto_conta, "
        "       nf.situacao, nf.forma_emissao, nf.id_nota_fiscal "
        "FROM velmo_fin.titulo_receber t "
        "JOIN velmo_fin.banco b ON b.codigo_banco = t.codigo_banco "
        "CROSS JOIN LATERAL (SELECT COALESCE(t.seq_conta_correspondente, t.sequencial_conta_corrente, "
        "                                    b.sequencial_conta_corrente) conta) x "
        "LEFT JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = x.conta "
        "LEFT JOIN LATERAL (SELECT f.situacao, f.forma_emissao, f.id_nota_fiscal "
        "                     FROM velmo_fin.relacionamento_titulo_receber r "
        "                     JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida "
        "                     JOIN velmo_nfe.nota_fiscal f ON f.id_nota_fiscal = ns.id_nota_fiscal "
        "                    WHERE r.id_titulo_receber = t.id_titulo_receber "
        "                    ORDER BY f.id_nota_fiscal LIMIT 1) nf ON true "
        "WHERE t.id_titulo_receber = :titulo"));
    auto& q = consulta.Bind("titulo", idTituloReceber).Open();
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
    Sql consulta(QStringLiteral(
        "SELECT /*PRG# 4405*/ min(t.id_titulo_receber) id_titulo_receber "
        "FROM velmo_fin.relacionamento_titulo_receber r "
        "JOIN velmo_fin.titulo_receber t ON t.id_titulo_receber = r.id_titulo_receber "
        "LEFT JOIN velmo_fin.banco b ON b.codigo_banco = t.codigo_banco "
        "WHERE r.sequencial_nota_saida = :nota "
        "GROUP BY t.id_especie_cobranca, COALESCE(t.seq_conta_correspondente, t.sequencial_conta_corrente, "
        "                                         b.sequencial_conta_corrente) "
        "ORDER BY 1"));
    auto& q = consulta.Bind("nota", sequencialNotaSaida).Open();
    std::vector<long long> titulos;
    for (q.First(); !q.Eof(); q.Next()) titulos.push_back(q.Fields(0).AsInteger());
    bool permite = true;
    // Every group is checked, also after a refusal, so each refused group shows its message.
    for (long long t : titulos) permite = PermiteImprimirBoleto(QStringLiteral("V"), t) && permite;
    return permite;
}

}  // namespace velmo
