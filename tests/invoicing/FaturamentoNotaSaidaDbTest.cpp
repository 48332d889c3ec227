// The database side of the outgoing-note detail: the note's weights and title routines, the
// totals per method, the blocked-customer and ICMS-group lookups and the item weighings.
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/TesteBanco.h"
#include "invoicing/U_Faturamento_Nota_Saida_Regras.h"
#include "invoicing/U_Faturamento_Nota_Saida_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"

using platform::db::Sql;

namespace {

// One note of 20.00 in products (2 × 10 unweighed, and 3 kg at 5 weighed as 1 + 2 kg for 15.00),
// discounts PR 1 and ES 2, IPI 3, ICMS-ST 4 and freight 5.
const char kNota[] =
    "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (971, 'Detalhe', 'FRIG');"
    "INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('Z1', 7) ON CONFLICT DO NOTHING;"
    "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (971, 'Cliente', 'Z1');"
    "INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (971, 'Venda');"
    "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (971, 971);"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,"
    " sequencial_categoria_pedido) VALUES (971, 97100, 971, 971, 971, 971);"
    "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, peso_embalagem,"
    " codigo_grupo_icms) VALUES (971, 9701, 'Peça', 'UN', 0.5, 97), (972, 9702, 'Quilo', 'KG', 0, NULL);"
    "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
    " codigo_situacao_tributaria, codigo_natureza_operacao, aliquota, reducao) VALUES (97, 971, 7, '000', 5101, 12, NULL);"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,"
    " sequencial_romaneio, codigo_cliente, sequencial_categoria_pedido, especie, serie, situacao, valor_frete,"
    " valor_total, data_emissao) VALUES (9711, 4321, 971, 971, 971, 971, 971, 'NF', '1', 'G', 5, 123.45, '2026-03-02');"
    "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
    " quantidade, peso, valor_unitario, desconto, tipo_unidade_medida) VALUES"
    " (9711, 9711, 971, 2, 8, 10, 0, 'U'), (9712, 9711, 972, 3, 3, 5, 0, 'P');"
    "INSERT INTO velmo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso)"
    " VALUES (9711, 9712, 1), (9712, 9712, 2);"
    "INSERT INTO velmo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor)"
    " VALUES (9711, 9711, 'PR', 1), (9712, 9711, 'ES', 2);"
    "INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,"
    " imposto_debitado) VALUES (9711, 9711, 2, 1, 3), (9712, 9711, 1, 5, 4), (9713, 9711, 1, 1, 9);";

class NotaSaidaDetalheDb : public testdb::TesteBancoComDatabase {
protected:
    void SetUp() override {
        TesteBancoComDatabase::SetUp();
        executaSql(kNota);
    }
    static QString S(const char* t) { return QString::fromUtf8(t); }
    rtl::Decimal imposto(int tipo, const QVariant& tributacao) {
        Sql s(S(invoicing::Imposto_Nota_SQL));
        s.Bind("sequencial_nota_saida", 9711).Bind("tipo_imposto", tipo).Bind("tipo_tributacao", tributacao);
        return s.Open().Fields(0).AsDecimal();
    }
};

}  // namespace

TEST_F(NotaSaidaDetalheDb, NetWeightFromWeighingsOrTheItemAndGrossWithPackaging) {
    executaSql("CALL velmo_ven.pkg_nota_saida__calcula_peso_b(9711)");
    // 8 kg of the unweighed item and 1 + 2 kg of weighings; two units of 0.5 kg of packaging.
    EXPECT_EQ(valorSql("SELECT peso_liquido || '|' || peso_bruto FROM velmo_mat.nota_saida"
                       " WHERE sequencial_nota_saida = 9711"),
              "11.000|12.000");
}

TEST_F(NotaSaidaDetalheDb, TitleOfTheWholeNoteOnceOnly) {
    executaSql("INSERT INTO velmo_fin.representante (codigo_representante, razao_social) VALUES (971, 'Agente');"
               "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (971, 'Carteira');"
               "INSERT INTO velmo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento,"
               " descricao) VALUES (971, '30', '30 dias');");
    Sql s(S(invoicing::Gera_Titulo_SQL));
    s.Bind("sequencial_nota_saida", 9711).Bind("agente", 971).Bind("especie", 971).Bind("condicao", 971);
    s.Exec();
    EXPECT_EQ(valorSql("SELECT t.numero_titulo || '|' || t.valor || '|' || t.codigo_representante || '|' ||"
                       " t.id_especie_cobranca || '|' || n.sequencial_condicao_pagamento"
                       " FROM velmo_fin.titulo_receber t"
                       " JOIN velmo_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber"
                       " JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida"
                       " WHERE r.sequencial_nota_saida = 9711 AND r.sequencial_pedido = 971"),
              "4321-1|123.45|971|971|971");
    executaSql("SAVEPOINT segunda");
    Sql outra(S(invoicing::Gera_Titulo_SQL));
    outra.Bind("sequencial_nota_saida", 9711).Bind("agente", 971).Bind("especie", 971).Bind("condicao", 971);
    try {
        outra.Exec();
        ADD_FAILURE() << "a second generation was accepted";
    } catch (const platform::db::DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("A nota 4321 já possui títulos!"))) << e.message().toStdString();
    }
    executaSql("ROLLBACK TO SAVEPOINT segunda");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 9711"), "1");
}

// A note issued at an hour gives titles due on its day, whether the billing closes the note or
// the clerk generates its title.
TEST_F(NotaSaidaDetalheDb, TitlesAreDueOnTheNotesDayWithoutItsHour) {
    executaSql("INSERT INTO velmo_fin.representante (codigo_representante, razao_social) VALUES (971, 'Agente');"
               "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (971, 'Carteira');"
               "INSERT INTO velmo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento,"
               " descricao) VALUES (971, '30', '30 dias');"
               "UPDATE velmo_mat.nota_saida SET data_emissao = '2026-03-02 14:35:10' WHERE sequencial_nota_saida = 9711;");
    const struct {
        const char* nome;
        std::function<void()> gera;
    } casos[] = {
        {"closing the billed note", [this] { executaSql("CALL velmo_ven.pkg_nota_saida__fecha_nota(9711, 5, 971, 971)"); }},
        {"the clerk's title generation",
         [] {
             Sql s(S(invoicing::Gera_Titulo_SQL));
             s.Bind("sequencial_nota_saida", 9711).Bind("agente", 971).Bind("especie", 971).Bind("condicao", 971);
             s.Exec();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        c.gera();
        EXPECT_EQ(valorSql("SELECT to_char(t.data_emissao, 'YYYY-MM-DD HH24:MI:SS') || '|' ||"
                           " to_char(t.data_vencimento, 'YYYY-MM-DD HH24:MI:SS')"
                           " FROM velmo_fin.titulo_receber t JOIN velmo_fin.relacionamento_titulo_receber r"
                           " ON r.sequencial_titulo_receber = t.sequencial_titulo_receber WHERE r.sequencial_nota_saida = 9711"),
                  "2026-03-02 14:35:10|2026-03-02 00:00:00");
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(NotaSaidaDetalheDb, TotalsPerMethod) {
    const struct {
        const char* caso;
        bool metodoC;
        const char* calculo;
        int freteFixo;
        int produtos, descontos, nota;
    } casos[] = {
        // 20 + 15 products, 3 discounts; IPI 3 and no freight.
        {"METODO_D inclui o IPI e nao o frete", false, "METODO_D", 0, 35, 3, 35},
        // Freight 5, no IPI.
        {"padrao inclui o frete e nao o IPI", false, "METODO_B", 0, 35, 3, 37},
        // Method C values the weighed item by its own 3 kg (15) too; ES out; IPI 3, ST 4, freight 5.
        {"metodo C com frete de valor fixo", true, "METODO_B", 1, 35, 1, 46},
        {"metodo C sem frete de valor fixo", true, "METODO_B", 0, 35, 1, 41},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql("UPDATE velmo_ven.categoria_pedido SET frete_valor_fixo = " + std::to_string(c.freteFixo) +
                   " WHERE sequencial_categoria_pedido = 971");
        Sql fixo(S(invoicing::Frete_Valor_Fixo_SQL));
        fixo.Bind("sequencial_nota_saida", 9711);
        invoicing::ParametrosTotais p{.metodoC = c.metodoC, .calculoFaturamento = QString::fromLatin1(c.calculo),
                                      .frete = 5, .freteValorFixo = fixo.Value().toInt() == 1,
                                      .ipi = imposto(2, QVariant()), .icmsSubstituicao = imposto(1, 5)};
        const invoicing::ValoresTotais v = invoicing::parametrosTotais(p);
        Sql t(S(c.metodoC ? invoicing::Q_Totais_MetodoC_SQL : invoicing::Q_Totais_SQL));
        t.Bind("sequencial_nota_saida", 9711);
        t.Param(QStringLiteral("valor_frete")).setAsDecimal(v.valorFrete);
        t.Param(QStringLiteral("valor_ipi")).setAsDecimal(v.valorIpi);
        if (c.metodoC) t.Param(QStringLiteral("icms_substituicao")).setAsDecimal(v.icmsSubstituicao);
        auto& q = t.Open();
        EXPECT_EQ(q.FieldByName(QStringLiteral("TOTAL_PRODUTOS")).AsDecimal(), rtl::Decimal(c.produtos));
        EXPECT_EQ(q.FieldByName(QStringLiteral("TOTAL_DESCONTOS")).AsDecimal(), rtl::Decimal(c.descontos));
        EXPECT_EQ(q.FieldByName(QStringLiteral("TOTAL_NOTA")).AsDecimal(), rtl::Decimal(c.nota));
    }
}

TEST_F(NotaSaidaDetalheDb, ItemsShowWeighedQuantitiesAndValues) {
    Sql s(S(invoicing::Q_Item_Saida_SQL));
    s.Bind("sequencial_nota_saida", 9711);
    auto& q = s.Open();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString() + u'|' +
                      QString::number(q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()) + u'|' +
                      QString::number(q.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat()) + u'|' +
                      q.FieldByName(QStringLiteral("DESCRICAO_TIPO_UNIDADE")).AsString();
    EXPECT_EQ(linhas, QStringList({"9701|2|20|Unidade", "9702|3|15|Peso"}));
}

TEST_F(NotaSaidaDetalheDb, BlockedCustomerByTheLatestHistoryRow) {
    const struct {
        const char* caso;
        const char* historico;
        bool bloqueado;
    } casos[] = {
        {"sem historico", "", false},
        {"ultimo por data e bloqueio",
         "(9711, '2026-01-01', 'L'), (9712, '2026-02-01', 'B')", true},
        {"mesma data: o maior id decide",
         "(9711, '2026-02-01', 'B'), (9712, '2026-02-01', 'L')", false},
        {"data mais recente vence o id", "(9712, '2026-01-01', 'B'), (9711, '2026-03-01', 'L')", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql("DELETE FROM velmo_fin.historico_bloqueio_cliente WHERE codigo_cliente = 971");
        if (*c.historico)
            executaSql(std::string("INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente,"
                                   " data, tipo) SELECT v.id, 971, CAST(v.d AS timestamp), v.t FROM (VALUES ") +
                       c.historico + ") v(id, d, t)");
        Sql s(S(invoicing::Cliente_Bloqueado_SQL));
        s.Bind("codigo_cliente", 971);
        EXPECT_EQ(s.Value().toBool(), c.bloqueado);
    }
}

TEST_F(NotaSaidaDetalheDb, IcmsGroupOfTheProductForTheNote) {
    const struct {
        const char* caso;
        int produto;
        const char* esperado;  // nature|rate|reduction, empty when none
    } casos[] = {{"grupo da categoria e regiao", 971, "5101|12|0"}, {"produto sem grupo", 972, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Sql s(S(invoicing::Grupo_Icms_Item_SQL));
        s.Bind("sequencial_nota_saida", 9711).Bind("sequencial_produto", c.produto);
        auto& q = s.Open();
        const QString linha = q.IsEmpty() ? QString()
                                          : QString::number(q.Fields(0).AsFloat()) + u'|' +
                                                QString::number(q.Fields(1).AsFloat()) + u'|' +
                                                QString::number(q.Fields(2).AsFloat());
        EXPECT_EQ(linha.toStdString(), c.esperado);
    }
}

TEST_F(NotaSaidaDetalheDb, StoredWeighingsCheckTheItem) {
    Sql s(S(invoicing::Pesagens_Item_SQL));
    s.Bind("id_item_saida_produto", 9712);
    auto& q = s.Open();
    const invoicing::Pesagens p{.porUnidade = true, .quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger(),
                                .peso = q.FieldByName(QStringLiteral("PESO")).AsDecimal()};
    EXPECT_EQ(invoicing::divergenciaPesagens(p, 2), QString());
    EXPECT_EQ(invoicing::divergenciaPesagens(p, 3),
              QStringLiteral("O total de pesagens ( 2 ), não confere com a quantidade do item ( 3 ) !"));
}
