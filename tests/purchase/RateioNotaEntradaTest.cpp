// A purchase note's discount and accessory expenses apportioned over its items as the clerk
// types them on the header, on a clone of the demo's note 4001 (items 4001-4004 of 40,00, 10,00,
// 10,00 and 10,00, ICMS 12 %, each charged whole to its cost object): the shares with their
// residue on the largest item, the ICMS, the cost objects, the unit values and the tax lines,
// all with the header's amounts in one transaction; the refusals and the skips; the occurrence
// bulletin guards of the products value and the dates.
#include <gtest/gtest.h>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/LayoutCheck.h"
#include "platform/ui/Dialogs.h"
#include "platform/db/Sql.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"

using namespace platform::ui;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;

namespace {

const long long kNotaRateio = 4001;

class RateioNota : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override { novoClone(false); }
    // A fresh clone of the demo (each row of a table starts from it).
    void novoClone(bool refaz = true) {
        if (refaz) {
            if (modulo) modulo->Free();
            platform::ui::DialogService::Instance().SetScript(nullptr);
            soltaClone();
        }
        iniciaClone("t_rateio_nota_");
        adminSql("UPDATE velmo.config_velmo SET ativa_log_auditoria = 0");
    }
    // The clerk goes into `campo` (the category, where the screen opens, sends the first focus
    // to the supplier's document), types `texto` and leaves for the note number.
    static void digita(D& d, DBEdit* campo, const QString& texto) {
        entra(d, campo);
        ASSERT_EQ(d.ActiveControl(), campo);
        campo->TypeText(texto);
        d.SetActiveControl(d.DBEdit4);
    }
    static void entra(D& d, QWidget* campo) {
        if (!d.SetActiveControl(campo) || d.ActiveControl() != campo) d.SetActiveControl(campo);
    }
    // Item key: note discount share, expenses share, ICMS base and value, hand-change flag.
    std::string itens() {
        return valorSql("SELECT string_agg(sequencial_item_entrada || ':' || COALESCE(CAST(desconto_nota AS text), '-') || '/' || "
                        "COALESCE(CAST(despesas_acessorias AS text), '-') || '/' || COALESCE(CAST(acrescimo_nota AS text), '-') || '/' || "
                        "base_icms || '/' || valor_icms || '/' || COALESCE(CAST(tributacao_alterada_manual AS text), '-'), ' ' "
                        "ORDER BY sequencial_item_entrada) FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = 4001");
    }
    // Everything the run writes, row by row.
    std::string estado() {
        return valorSql("SELECT concat_ws(' # ', "
                        "(SELECT string_agg(CAST(i AS text), ' ' ORDER BY i.sequencial_item_entrada) FROM velmo_mat.item_entrada i "
                        "WHERE i.sequencial_nota_entrada = 4001), "
                        "(SELECT CAST(n AS text) FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 4001), "
                        "(SELECT string_agg(concat_ws('/', t.tipo_imposto, t.base_calculo, t.imposto_creditado), ' ' ORDER BY t.tipo_imposto) "
                        "FROM velmo_fis.tributacao_entrada t WHERE t.sequencial_nota_entrada = 4001), "
                        "(SELECT string_agg(CAST(o AS text), ' ' ORDER BY o.id_objeto_custo_item_entrada) "
                        "FROM velmo_mat.objeto_custo_item_entrada o WHERE o.sequencial_nota_entrada = 4001))");
    }
};

TEST_F(RateioNota, ADiscountIsApportionedWithItsResidueOnTheLargestItemInOneTransaction) {
    // Each statement that writes what the run writes notes its transaction.
    adminSql("CREATE TABLE public.transacoes (tabela text, transacao bigint);"
             "CREATE FUNCTION public.anota_transacao() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "INSERT INTO public.transacoes VALUES (TG_TABLE_NAME, txid_current()); RETURN NULL; END $$;"
             "CREATE TRIGGER anota AFTER INSERT OR UPDATE OR DELETE ON velmo_mat.item_entrada FOR EACH STATEMENT "
             "EXECUTE FUNCTION public.anota_transacao();"
             "CREATE TRIGGER anota AFTER UPDATE ON velmo_mat.nota_entrada FOR EACH STATEMENT EXECUTE FUNCTION public.anota_transacao();"
             "CREATE TRIGGER anota AFTER INSERT OR DELETE ON velmo_fis.tributacao_entrada FOR EACH STATEMENT "
             "EXECUTE FUNCTION public.anota_transacao();"
             "CREATE TRIGGER anota AFTER UPDATE ON velmo_mat.objeto_custo_item_entrada FOR EACH STATEMENT "
             "EXECUTE FUNCTION public.anota_transacao()");
    detalhe(kNotaRateio, [&](D& d) {
        digita(d, d.DBEdit8, QStringLiteral("1"));
        EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 4);
        // The list shows every column as the list read whole again would.
        {
            platform::db::Sql lida(purchase::Q_Item_Entrada_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", kNotaRateio}});
            auto& l = lida.Open();
            ASSERT_EQ(l.RecordCount(), d.Q_Item_Entrada->RecordCount());
            for (int r = 0; r < l.RecordCount(); ++r)
                for (int c = 0; c < l.FieldCount(); ++c) {
                    auto& f = d.Q_Item_Entrada->FieldByName(l.Fields(c).FieldName());
                    EXPECT_EQ(f.TextOf(d.Q_Item_Entrada->RecordRaw(r, f.Index())), l.Fields(c).TextOf(l.RecordRaw(r, c)))
                        << "row " << r << ", " << l.Fields(c).FieldName().toStdString();
                }
        }
        ASSERT_TRUE(testes::clicaAba(d.TabSheetImpostos));
        QStringList icms;
        for (int i = 0; i < d.view_Tributacao->ViewRowCount(); ++i)
            if (d.view_Tributacao->ViewText(i, QStringLiteral("TIPO_IMPOSTO")) == QLatin1String("ICMS"))
                icms << d.view_Tributacao->ViewText(i, QStringLiteral("BASE_CALCULO")) + QStringLiteral(" ") +
                            d.view_Tributacao->ViewText(i, QStringLiteral("IMPOSTO_CREDITADO"));
        EXPECT_EQ(icms, (QStringList{"69,01 8,27"}));
        layout::SavePicture(d, "nota_rateio_impostos.png");
        EXPECT_EQ(valorSql("SELECT string_agg(DISTINCT tabela, ' ' ORDER BY tabela) || ' ' || count(DISTINCT transacao) FROM public.transacoes"),
                  "item_entrada nota_entrada objeto_custo_item_entrada tributacao_entrada 1");
        // The clerk's save afterwards stores the same header.
        d.B_Grava->Press();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(itens(), "4001:0.58/0.00/0.00/39.43/4.73/0 4002:0.14/0.00/0.00/9.86/1.18/0 4003:0.14/0.00/0.00/9.86/1.18/0 "
                       "4004:0.14/0.00/0.00/9.86/1.18/0");
    // The cost objects follow the items; the unit values are the items' cost.
    EXPECT_EQ(valorSql("SELECT string_agg(o.valor || '|' || round(i.valor_unitario, 2), ' ' ORDER BY o.id_objeto_custo_item_entrada) "
                       "FROM velmo_mat.objeto_custo_item_entrada o JOIN velmo_mat.item_entrada i "
                       "ON i.sequencial_item_entrada = o.sequencial_item_entrada WHERE o.sequencial_nota_entrada = 4001"),
              "39.42|39.43 9.86|9.86 9.86|9.86 9.86|9.86");
    // The header's amounts were stored with the items, all in one transaction.
    EXPECT_EQ(nota(kNotaRateio, "desconto_valor, valor_total"), "1.00|69.00");
}

TEST_F(RateioNota, WhatTheHeaderTypesDecidesWhetherAndHowTheItemsAreApportioned) {
    const struct {
        const char* caso;
        const char* prepara;
        const char* desconto;  // typed in "Descontos", empty: not typed
        const char* despesas;  // typed in "Despesas Acessórias"
        const char* itens;     // "key:discount/expenses" after the run
    } casos[] = {
        {"flags null, as imported", "UPDATE velmo_mat.item_entrada SET tributacao_alterada_manual = NULL WHERE sequencial_nota_entrada = 4001",
         "1", "", "4001:0.58/0.00 4002:0.14/0.00 4003:0.14/0.00 4004:0.14/0.00"},
        {"items with discounts of their own: only the expenses",
         "UPDATE velmo_mat.item_entrada SET valor_desconto_item = 1 WHERE sequencial_item_entrada = 4002", "2", "7",
         "4001:0.00/4.00 4002:0.00/1.00 4003:0.00/1.00 4004:0.00/1.00"},
        {"expenses with a residue", "", "", "1", "4001:0.00/0.58 4002:0.00/0.14 4003:0.00/0.14 4004:0.00/0.14"},
        {"a tie for the largest: the lower key",
         "DELETE FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_item_entrada IN (4003, 4004);"
         "DELETE FROM velmo_mat.item_entrada WHERE sequencial_item_entrada IN (4003, 4004);"
         "UPDATE velmo_mat.item_entrada SET valor_mercadoria = 20, valor_total = 20 WHERE sequencial_item_entrada IN (4001, 4002);"
         "UPDATE velmo_mat.nota_entrada SET total_produtos = 40, valor_total = 40 WHERE sequencial_nota_entrada = 4001",
         "0,01", "", "4001:0.01/0.00 4002:0.00/0.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (&c != casos) novoClone();
        if (*c.prepara) adminSql(c.prepara);
        detalhe(kNotaRateio, [&](D& d) {
            if (*c.desconto) digita(d, d.DBEdit8, QString::fromLatin1(c.desconto));
            if (*c.despesas) digita(d, d.DBEdit9, QString::fromLatin1(c.despesas));
        });
        EXPECT_EQ(valorSql("SELECT string_agg(sequencial_item_entrada || ':' || desconto_nota || '/' || despesas_acessorias, ' ' "
                           "ORDER BY sequencial_item_entrada) FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = 4001"),
                  c.itens);
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = 4001 "
                           "AND (COALESCE(tributacao_alterada_manual, 1) <> 0 OR despesas_acessorias IS DISTINCT FROM acrescimo_nota)"),
                  "0");
    }
}

TEST_F(RateioNota, NothingIsWrittenWhenTheRunIsRefusedOrHasNothingToDo) {
    const std::string antes = estado();
    const QString manual = QStringLiteral("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações "
                                          "serão reprocessadas e as alterações manuais serão perdidas, deseja continuar?");
    // Only the products value, without discount nor expenses: nothing to apportion.
    detalhe(kNotaRateio, [&](D& d) { digita(d, d.DBEdit7, QStringLiteral("80")); });
    EXPECT_EQ(estado(), antes);
    // Expenses on a note without products nor services: refused, back on the products value.
    adminSql("UPDATE velmo_mat.nota_entrada SET total_produtos = 0 WHERE sequencial_nota_entrada = 4001");
    const std::string semProdutos = estado();
    detalhe(kNotaRateio, [&](D& d) {
        script.Expect("MessageDlg", "Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!", int(mrOk));
        digita(d, d.DBEdit9, QStringLiteral("5"));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.ActiveControl(), d.DBEdit7);
    });
    EXPECT_EQ(estado(), semProdutos);
    adminSql("UPDATE velmo_mat.nota_entrada SET total_produtos = 70 WHERE sequencial_nota_entrada = 4001;"
             "UPDATE velmo_mat.item_entrada SET tributacao_alterada_manual = 1 WHERE sequencial_item_entrada = 4003");
    // A hand-changed item: No puts the amounts back and writes nothing.
    const std::string comManual = estado();
    detalhe(kNotaRateio, [&](D& d) {
        script.Expect("MessageDlg", manual, int(mrNo));
        digita(d, d.DBEdit8, QStringLiteral("1"));
        EXPECT_EQ(d.Campo("DESCONTOS").AsDecimal(), rtl::Decimal());
        EXPECT_EQ(d.Campo("VALOR_TOTAL").AsDecimal(), rtl::Decimal(70));
        // Leaving it again asks nothing: the discount typed is gone.
        d.SetActiveControl(d.DBEdit8);
        d.SetActiveControl(d.DBEdit4);
    });
    EXPECT_EQ(estado(), comManual);
    // Yes reprocesses every item and clears the hand changes.
    detalhe(kNotaRateio, [&](D& d) {
        script.Expect("MessageDlg", manual, int(mrYes));
        digita(d, d.DBEdit8, QStringLiteral("1"));
    });
    EXPECT_EQ(itens(), "4001:0.58/0.00/0.00/39.43/4.73/0 4002:0.14/0.00/0.00/9.86/1.18/0 4003:0.14/0.00/0.00/9.86/1.18/0 "
                       "4004:0.14/0.00/0.00/9.86/1.18/0");
}

TEST_F(RateioNota, AFailureOnTheThirdItemLeavesTheNoteAsItWasAndTheNextExitTriesAgain) {
    adminSql("CREATE FUNCTION public.falha_item() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "RAISE EXCEPTION 'item indisponível'; END $$;"
             "CREATE TRIGGER falha_item BEFORE UPDATE ON velmo_mat.item_entrada FOR EACH ROW "
             "WHEN (OLD.sequencial_item_entrada = 4003) EXECUTE FUNCTION public.falha_item()");
    const std::string antes = estado();
    detalhe(kNotaRateio, [&](D& d) {
        QString erro;
        esperaErro(erro);
        digita(d, d.DBEdit8, QStringLiteral("1"));
        EXPECT_TRUE(erro.contains(QStringLiteral("item indisponível"))) << erro.toStdString();
        EXPECT_EQ(estado(), antes);
        // The discount typed stays on the screen; once the item may be written, leaving the
        // field again runs the apportionment.
        EXPECT_EQ(d.Campo("DESCONTOS").AsDecimal(), rtl::Decimal(1));
        adminSql("DROP TRIGGER falha_item ON velmo_mat.item_entrada");
        d.SetActiveControl(d.DBEdit8);
        d.SetActiveControl(d.DBEdit4);
        EXPECT_EQ(valorSql("SELECT desconto_nota FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = 4001"), "0.58");
    });
}

TEST_F(RateioNota, AnOccurrenceBulletinKeepsTheProductsValueAndTheDates) {
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1, imprime_nota_devolucao = 1 "
             "WHERE id_categoria_nota_entrada = 2501");
    // No bulletin yet: going through the products value changes nothing.
    detalhe(kNotaRateio, [&](D& d) {
        ASSERT_EQ(d.solicitarBoletimOcorrencia(), 1);
        entra(d, d.DBEdit7);
        ASSERT_EQ(d.ActiveControl(), d.DBEdit7);
        d.SetActiveControl(d.DBEdit4);
        EXPECT_EQ(d.Campo("TOTAL_PRODUTOS").AsDecimal(), rtl::Decimal(70));
        EXPECT_FALSE(d.DBEdit7->isReadOnly());
    });
    EXPECT_EQ(nota(kNotaRateio, "total_produtos"), "70.00");
    adminSql("INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, refaturamento, "
             "pendente_refaturamento, voucher_utilizado, codigo_empresa, sequencial_nota_entrada, opcao_devolucao, operacao, "
             "sequencial_nota_saida) VALUES (4001, 101, 0, 0, 0, 1, 4001, 'C', 'I', 1115)");
    const QString texto = QStringLiteral("Não é possível alterar %1, pois existe Boletim de Ocorrencia vinculado na Nota de Entrada ");
    detalhe(kNotaRateio, [&](D& d) {
        ASSERT_EQ(d.Q_BO->RecordCount(), 1);
        script.Expect("MessageDlg", texto.arg(QStringLiteral("o \"Valor Produtos\"")), int(mrOk));
        entra(d, d.DBEdit7);
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(d.DBEdit7->isReadOnly());
        // The issue date (the entry date is locked by the note's items already).
        script.Expect("MessageDlg", texto.arg(QStringLiteral("a \"Data de Emissão\"")), int(mrOk));
        d.SetActiveControl(d.dbDataEmissao);
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(d.dbDataEmissao->isReadOnly());
    });
}

}  // namespace
