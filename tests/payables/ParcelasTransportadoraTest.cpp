// A freight note's carrier instalments: the plan (parts, remainder, retained taxes, due dates,
// the approved first) as a table, then the titles made from it on a clone of the demo (their
// generation commits): numbers, links, cost lines, approval outside replication mode, and all or
// nothing.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "payables/ParcelasTransportadora.h"
#include "platform/rtl/Decimal.h"

namespace parcelastest {

using payables::RegraParcelaTransportadora;
using rtl::Decimal;

// Amounts are built from text rather than from double literals, so 100.01 is exactly that decimal
// and the cent comparisons below carry no binary rounding error.
Decimal d(const char* t) { return Decimal::fromString(QString::fromLatin1(t)); }

TEST(PlanoParcelasTransportadora, PartsRemainderRetainedTaxesDueDatesAndApproval) {
    const QDate entrada(2026, 12, 10);
    // The rules are listed as 3, 1, 2 on purpose: the expected amounts and days come out as 1, 2,
    // 3, so the plan has to order by numero. The remainder goes to the highest number, not to the
    // last row given.
    const std::vector<RegraParcelaTransportadora> trinta{{.numero = 3, .percentual = d("40"), .dias_vencimento = 60},
                                                         {.numero = 1, .percentual = d("30"), .dias_vencimento = 0},
                                                         {.numero = 2, .percentual = d("30"), .dias_vencimento = 30}};
    const std::vector<RegraParcelaTransportadora> uma{{.numero = 1, .percentual = d("100"), .dias_vencimento = 15}};
    // How the cents fall: 30 % of 100.01 is 30.003, kept as 30.00 twice, and the last part takes
    // what is left, 40.01. Retained tax is used up from the first part onwards: 31.004 counts as
    // 31.00, which removes the first 30.00 and takes 1.00 off the second, leaving 29.00. An
    // instalment brought to zero is dropped, and its approval does not pass to the next one. With
    // 2.345 retained from 200.00 the result is 197.65, so the tax is rounded to 2.35 before it is
    // subtracted; rounding only the difference 197.655 would give 197.66.
    const struct {
        const char* caso;
        std::vector<RegraParcelaTransportadora> regras;
        const char* restante;
        const char* retido;
        const char* criterio;
        QStringList valores;
        std::vector<int> dias;
        int aprovada;  // the number of the approved instalment, 0 for none
    } casos[] = {
        {"30/30/40 sobre 100,01", trinta, "100.01", "0", "S", {"30.00", "30.00", "40.01"}, {0, 30, 60}, 1},
        {"1,50 retido sai da primeira", trinta, "100.01", "1.50", "T", {"28.50", "30.00", "40.01"}, {0, 30, 60}, 0},
        {"retido maior que a primeira: ela sai, e com ela a aprovação", trinta, "100.01", "31.004", "S", {"29.00", "40.01"}, {30, 60}, 0},
        {"retido igual à primeira", trinta, "100.01", "30", "S", {"30.00", "40.01"}, {30, 60}, 0},
        {"só a última fica", trinta, "100.01", "60.00", "S", {"40.01"}, {60}, 0},
        {"retido maior que tudo: nenhuma", trinta, "100.01", "150", "S", {}, {}, 0},
        {"regra de 0 % sai", {{.numero = 1, .percentual = d("0"), .dias_vencimento = 5}, {.numero = 2, .percentual = d("100"), .dias_vencimento = 20}},
         "80.00", "0", "S", {"80.00"}, {20}, 0},
        {"a última de 0 % sai, a primeira segue aprovada", {{.numero = 1, .percentual = d("100"), .dias_vencimento = 10}, {.numero = 2, .percentual = d("0"), .dias_vencimento = 20}},
         "80.00", "0", "S", {"80.00"}, {10}, 1},
        {"nota sem valor: nenhuma", trinta, "0", "0", "S", {}, {}, 0},
        {"sem regras: tudo na entrada", {}, "100.01", "0", "S", {"100.01"}, {0}, 0},
        {"uma parcela, critério S, retido", uma, "200.00", "2.345", "S", {"197.65"}, {15}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto plano = payables::PlanoParcelasTransportadora(c.regras, d(c.restante), d(c.retido), entrada, QString::fromLatin1(c.criterio));
        QStringList valores;
        std::vector<int> dias;
        int aprovada = 0;
        for (const auto& p : plano) {
            // Amounts are compared as text with two decimals, so "30.00" has to match in scale as
            // well as in value.
            valores << p.valor.roundHalfAwayFromZero(2).toString();
            // Due dates are turned back into days after the entry date, which lets the table hold
            // the same numbers as the rules.
            dias.push_back(int(entrada.daysTo(p.vencimento)));
            if (p.aprovada) aprovada = p.numero;
        }
        EXPECT_EQ(valores, c.valores);
        EXPECT_EQ(dias, c.dias);
        EXPECT_EQ(aprovada, c.aprovada);
    }
}

// Note 2501 of supplier 2501 (entered yesterday, number 10) becomes a freight note whose carrier
// has the rules 30/30/40 % at 0, 30 and 60 days, first approved; its distribution is 60/40.
const char kFrete[] = R"SQL(
UPDATE velmo.config_velmo SET utiliza_fechamento_fin_frete = 1;
UPDATE velmo_mat.categoria_nota_entrada SET frete = 1 WHERE id_categoria_nota_entrada = 2501;
UPDATE velmo_mat.parametro_materiais SET complemento_titulo = 'CT' WHERE codigo_empresa = 1;
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras,
  criterio_aprovacao_parcelas) VALUES (29100, 'Frigorífico Campo Verde Ltda', 2501, 29100, 'S');
INSERT INTO velmo_ven.transp_parametros_parcelas (id_transp_parametros_regras, numero, percentual, dias_vencimento) VALUES
  (29100, 1, 30, 0), (29100, 2, 30, 30), (29100, 3, 40, 60);
INSERT INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor)
  VALUES (29101, 2501, 12, 9911, 60), (29102, 2501, 14, 9912, 40);
)SQL";

class ParcelasTransportadora : public billingtest::BibliotecaClonada {
protected:
    // The base prepares the clone first; the freight data is then written to it, so each test
    // starts from the same note, carrier and distribution.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        adminSql(kFrete);
    }
    std::string titulos() {
        // One text per title: number, amount, days after entry, approval, sum of its cost lines,
        // and the paid value of its due-date row. concat_ws skips nulls, so a title without cost
        // lines or due-date row shows fewer parts, while the approval is coalesced to "-" to keep
        // its place. Two due-date rows for one title would make the scalar subquery fail.
        return valorSql("SELECT string_agg(concat_ws('|', t.numero_titulo, t.valor, to_char(t.data_vencimento - n.data_entrada, 'DD'), "
                        "COALESCE(t.situacao_aprovacao, '-'), (SELECT sum(c.valor) FROM velmo_fin.custo_titulo_pagar c "
                        "WHERE c.sequencial_titulo_pagar = t.id_titulo_pagar), (SELECT v.valor_pago FROM velmo_mat.vencimentos_nota v "
                        "WHERE v.sequencial_titulo_pagar = t.id_titulo_pagar AND v.sequencial_nota_entrada = 2501)), ' ; ' "
                        "ORDER BY t.id_titulo_pagar) FROM velmo_fin.titulo_pagar t JOIN velmo_mat.nota_entrada n "
                        "ON n.sequencial_nota_entrada = t.sequencial_nota_entrada WHERE t.sequencial_nota_entrada = 2501");
    }
};

TEST_F(ParcelasTransportadora, TheCarriersInstalmentsBecomeTitlesOfTheNoteAllOrNone) {
    const auto regras = payables::LeTransportadoraDaNota(2501);
    EXPECT_TRUE(regras.gera_titulo_frete_auto);
    EXPECT_EQ(regras.regras.size(), 3u);

    // Nothing is retained here, so the titles carry the plan of the first table case: 30.00, 30.00
    // and 40.01, numbered with the CT complement, the note's number 10 and the instalment number.
    const auto chaves = payables::GeraParcelasTransportadora(2501, d("100.01"), d("0"), 2501, 1);
    EXPECT_EQ(chaves.size(), 3u);
    EXPECT_EQ(titulos(), "CT10-1|30.00|00|A|30.00|30.00 ; CT10-2|30.00|30|-|30.00|30.00 ; CT10-3|40.01|60|-|40.01|40.01");
    // The third title's 40.01 is split 60/40: 24.006 becomes 24.01 and 16.004 becomes 16.00, which
    // add up to 40.01 again. The inner ORDER BY fixes the order in which string_agg receives the
    // lines.
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('/', codigo_empenho, valor), ' ') FROM (SELECT * FROM velmo_fin.custo_titulo_pagar "
                       "WHERE sequencial_titulo_pagar = " + std::to_string(chaves[2]) + " ORDER BY codigo_empenho) c"),
              "12/24.01 14/16.00");
    // After the call the replication flag must read false and no transaction may stay open,
    // otherwise later work on the session would run under the wrong conditions.
    EXPECT_EQ(valorSql("SELECT velmo.pkg_rpl__replication_mode()"), "f");
    EXPECT_FALSE(db().inTransaction());

    // A failure on the third leaves none of the series.
    adminSql("DELETE FROM velmo_mat.vencimentos_nota WHERE sequencial_nota_entrada = 2501;"
             "DELETE FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN (SELECT id_titulo_pagar FROM velmo_fin.titulo_pagar "
             "WHERE sequencial_nota_entrada = 2501); DELETE FROM velmo_fin.titulo_pagar WHERE sequencial_nota_entrada = 2501;"
             "ALTER TABLE velmo_fin.titulo_pagar ADD CONSTRAINT teste_terceira CHECK (numero_titulo IS DISTINCT FROM 'CT10-3')");
    // The check constraint rejects just the number CT10-3, so the failure comes after two titles
    // of the series could already have been inserted. The earlier rows were deleted first, which
    // is why both counts below must be exactly zero.
    EXPECT_ANY_THROW(payables::GeraParcelasTransportadora(2501, d("100.01"), d("0"), 2501, 1));
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_pagar WHERE sequencial_nota_entrada = 2501"), "0");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.vencimentos_nota WHERE sequencial_nota_entrada = 2501"), "0");
    EXPECT_FALSE(db().inTransaction());

    // A rule set without rows: one title of the whole amount on the entry date.
    adminSql("ALTER TABLE velmo_fin.titulo_pagar DROP CONSTRAINT teste_terceira; DELETE FROM velmo_ven.transp_parametros_parcelas");
    // Without rules the retained 1.50 still comes off the whole: 100.01 becomes 98.51. The title
    // is numbered as instalment 1 but is not approved, although the carrier's criterion is still
    // S.
    EXPECT_EQ(payables::GeraParcelasTransportadora(2501, d("100.01"), d("1.50"), 2501, 1).size(), 1u);
    EXPECT_EQ(titulos(), "CT10-1|98.51|00|-|98.51|98.51");
}

}  // namespace parcelastest
