/*
 * Runs the re-billing statements and, for the creation and relation steps, turns a database
 * failure into a message naming the failed step. GeraRomaneioRefaturamento is the main path: it
 * looks for a load to reuse, inserts one when the lookup gives 0, has RelacionaPedidoRefaturado
 * record the relation, and then puts the order on the load. The stored routines run in separate
 * EmTransacao calls, so a failure in a later step comes after the earlier ones have finished.
 * AtualizaSituacaoRefaturamento copies the resulting state back into the bulletin row, provided
 * that row is already being edited.
 */
#include "orders/digitacao/U_DigitacaoPedidoRefaturamento.h"

#include "frame/U_VELMO.h"
#include "orders/digitacao/U_DigitacaoPedidoRefaturamento_SQL.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Errors.h"

namespace orders {

using platform::db::DataSet;
using platform::db::Sql;

namespace refaturamento {

platform::db::Database& base() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// The work, its failure raised again with the prefix, a line break and the database's text.
template <class F>
void comPrefixo(const char* prefixo, F&& trabalho) {
    try {
        trabalho();
    } catch (const platform::db::DbError& e) {
        throw rtl::Exception(QString::fromUtf8(prefixo) + QStringLiteral("\r") + e.message());
    }
}

// A missing field and a null one both come back as an invalid QVariant, so callers need not know
// which columns the screen's dataset carries.
QVariant campo(DataSet& d, const char* nome) {
    const auto* f = d.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->Value() : QVariant();
}

}  // namespace refaturamento

QVariant FormataPlaca(const QVariant& placa) {
    if (placa.isNull() || !placa.isValid()) return {};
    const QString texto = placa.toString();
    const QString limpa = texto.trimmed();
    // "ABC1234" and " ABC1234 " both give "ABC 1234". Another length, such as "ABC-1234" with 8,
    // returns the text as received, outer spaces included.
    if (limpa.size() != 7) return texto;
    return limpa.left(3) + QLatin1Char(' ') + limpa.mid(3, 4);
}

long long RetornaRomaneioRefaturamento(long long boletim) {
    return Sql(QString::fromUtf8(Q_RomaneioRefaturamento_SQL)).Bind("id_boletim", boletim).Value().toLongLong();
}

void GeraRomaneioRefaturamento(ContextoBoletim& tela, long long pedido, long long boletim) {
    long long romaneio = RetornaRomaneioRefaturamento(boletim);
    if (romaneio == 0) {
        refaturamento::comPrefixo("Problemas ao Gerar o Romaneio! ", [&] {
            DataSet& t = tela.Transporte();
            DataSet* cab = tela.Pedido;
            // Raised as a DbError inside the wrapped work so that comPrefixo catches it and adds
            // the same prefix as for a failed insert.
            if (!cab) throw platform::db::DbError(QStringLiteral("Pedido não informado ao boletim."));
            const long long novo = static_cast<long long>(velmo::RetornaSequencia(QStringLiteral("VELMO_VEN.SQ_ROMANEIO")));
            Sql s(QString::fromUtf8(Ins_RomaneioRefaturamento_SQL));
            s.Bind("sequencial_romaneio", novo)
                .Bind("codigo_empresa", refaturamento::campo(*cab, "CODIGO_EMPRESA"))
                .Bind("data_saida", refaturamento::campo(*cab, "DATA_EMISSAO"))
                .Bind("sequencial_regiao_venda", refaturamento::campo(*cab, "SEQUENCIAL_REGIAO_VENDA"))
                .Bind("usuario_visto", velmo::RetornaUsuario());
            for (const char* placa : {"placa_veiculo", "placa_carreta", "placa_carreta2"})
                s.Bind(placa, FormataPlaca(refaturamento::campo(t, placa)));
            for (const char* c : {"numero_lacre", "sequencial_transportadora", "uf_placa", "codigo_veiculo"}) s.Bind(c, refaturamento::campo(t, c));
            s.Exec();
            romaneio = novo;
        });
    }
    // Reached with a reused load or a new one; without a positive number there is nothing to
    // relate or link.
    if (romaneio <= 0) return;
    // Called outside comPrefixo because it adds its own prefix; wrapping it here could put two
    // prefixes on one message.
    RelacionaPedidoRefaturado(romaneio, pedido, boletim);
    refaturamento::comPrefixo("Problemas ao Relacionar o Pedido com o Romaneio! ", [&] {
        platform::db::EmTransacao(refaturamento::base(), [&] {
            Sql(QString::fromUtf8(Exec_LigaRomaneioRefaturamento_SQL)).Bind("sequencial_pedido", pedido).Bind("sequencial_romaneio", romaneio).Open();
        });
    });
}

void RelacionaPedidoRefaturado(long long romaneio, long long pedido, long long boletim) {
    refaturamento::comPrefixo("Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! ", [&] {
        platform::db::EmTransacao(refaturamento::base(), [&] {
            Sql(QString::fromUtf8(Exec_RelacionaPedidoRefaturado_SQL))
                .Bind("sequencial_romaneio", romaneio)
                .Bind("sequencial_pedido", pedido)
                .Bind("id_boletim", boletim)
                .Open();
        });
    });
}

void DesfazRefaturamento(ContextoBoletim& tela, long long pedido) {
    const QVariant boletim = refaturamento::campo(tela.Boletim(), "ID_BOLETIM_OCORRENCIA_DEV");
    platform::db::EmTransacao(refaturamento::base(), [&] {
        Sql(QString::fromUtf8(Exec_DesfazRefaturamento_SQL))
            .Bind("sequencial_pedido", pedido)
            .Bind("id_boletim", boletim)
            .Bind("limpa_pendente", tela.MarcadorRefaturamentoVisivel() ? 0 : 1)
            .Open();
    });
    AtualizaSituacaoRefaturamento(tela);
}

void ExcluiPedidoRefaturado(long long pedido) {
    platform::db::EmTransacao(refaturamento::base(),
                              [&] { Sql(QString::fromUtf8(Exec_ExcluiPedidoRefaturado_SQL)).Bind("sequencial_pedido", pedido).Open(); });
}

void AtualizaSituacaoRefaturamento(ContextoBoletim& tela) {
    DataSet& b = tela.Boletim();
    Sql s(QString::fromUtf8(Q_SituacaoRefaturamento_SQL));
    auto& q = s.Bind("id_boletim", refaturamento::campo(b, "ID_BOLETIM_OCORRENCIA_DEV")).Open();
    // With no state row, or a bulletin that is not in edit mode, the fields keep their values:
    // this refresh does not start an edit itself.
    if (q.IsEmpty() || !b.Editing()) return;
    b.FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO")).SetValue(q.FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO")).Value());
    b.FieldByName(QStringLiteral("DESC_RAFATURAMENTO")).SetValue(q.FieldByName(QStringLiteral("DESC_RAFATURAMENTO")).Value());
}

}  // namespace orders
