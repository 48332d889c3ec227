// The cost distribution of a purchase item on its "Distribuição Financeira", on the demo's note
// 4060 (item 40601 of 150,00 with lines of 90,00 and 40,00; item 40602 of the same fillet and
// warehouse with none), driven as a clerk does: the lines each item lists and the amount left, the
// checks every line passes whoever stores it, a line without commitment removed, the allocation
// table, and the "Aplicação Direta" box of a distributed item.
#include <gtest/gtest.h>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

namespace distribuicaoitem {

using namespace platform::ui;
using Item = purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo;
using Linha = purchase::item::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;

namespace {

constexpr long long kNota = 4060, kItemDistribuido = 40601, kItemMesmoMaterial = 40602;
const char kDialogoLinha[] = "F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo";
const char kPergunta[] = "Dados alterados. Deseja gravar o registro?";
const char kSemSaldo[] = "Não há mais Saldo a ser Distribuído!!!";
const char kSaldo[] = "Valor maior que saldo a ser Distribuído!!!";

class DistribuicaoItemNotaEntrada : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_distribuicao_item_");
        // The clerk reaches the fleet, expedition and slaughter cost objects.
        adminSql("UPDATE velmo.config_velmo SET ativa_log_auditoria = 0, inicio_imposto_entrada_auto = NULL;"
                 "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) VALUES (4060, 'VELMO_LOGIN', 'Faturista');"
                 "INSERT INTO velmo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES "
                 "(9911, 4060), (9912, 4060), (9913, 4060)");
        // As the library's start-up does.
        purchase::RegistraNotaEntradaDetalhe();
        purchase::item::RegistraItemNotaEntrada();
        purchase::item::RegistraObjetoCustoItemNotaEntrada();
    }
    void TearDown() override {
        for (const char* n : {"TF_Nota_Entrada_Detalhe_Item_Novo", "TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"})
            ScreenRegistry::Unregister(QString::fromLatin1(n));
        TelaNotaEntrada::TearDown();
    }
    // "Modifica" on the item in note 4060, its distribution page turned to, driven by `passos`,
    // then left without saving the item.
    void distribuicao(long long item, const std::function<void(Item&)>& passos) {
        detalhe(kNota, [&](D& d) {
            ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", item));
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
                auto& t = static_cast<Item&>(f);
                EXPECT_TRUE(testes::clicaAba(t.tsDistribuicao));
                passos(t);
                sai(t);
            });
            d.b_modifica_item->Press();
            EXPECT_TRUE(script.Done());
        });
    }
    void sai(Form& f) {
        if (!f.isVisible()) return;
        const size_t antes = script.steps.size();
        script.Expect("MessageDlg", QString::fromUtf8(kPergunta), int(mrNo));
        static_cast<velmo::TDetailGrid&>(f).B_Sair->Press();
        if (antes + 1 - script.steps.size() <= antes) script.steps.pop_back();
    }
    // The grid's rows as the clerk reads them: cost object, commitment, its description, value.
    static std::string grade(Item& t) {
        QStringList r;
        for (int i = 0; i < t.cxGridDistribuicao->ViewRowCount(); ++i)
            r << QStringList{t.cxGridDistribuicao->ViewText(i, QStringLiteral("CODIGO_OBJETO_CUSTO")),
                             t.cxGridDistribuicao->ViewText(i, QStringLiteral("CODIGO_EMPENHO")),
                             t.cxGridDistribuicao->ViewText(i, QStringLiteral("DESCRICAO_EMPENHO")),
                             t.cxGridDistribuicao->ViewText(i, QStringLiteral("VALOR"))}
                     .join(':');
        return r.join(' ').toStdString();
    }
    std::string linhas(long long item) {
        return valorSql("SELECT COALESCE(string_agg(concat_ws(':', codigo_empenho, codigo_objeto_custo, valor), ' ' "
                        "ORDER BY codigo_empenho, codigo_objeto_custo, valor), '') FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_item_entrada = " +
                        std::to_string(item));
    }
};

}  // namespace

TEST_F(DistribuicaoItemNotaEntrada, EachItemOfTheSameMaterialListsItsOwnLinesAndWhatIsLeft) {
    distribuicao(kItemDistribuido, [&](Item& t) {
        EXPECT_TRUE(t.tsDistribuicao->TabVisible());
        EXPECT_EQ(grade(t), "9911:12:Combustíveis:90,00 9912:14:Embalagens:40,00");
        EXPECT_EQ(t.cxGridDistribuicao->FooterText(QStringLiteral("VALOR")), QStringLiteral("130,00"));
        EXPECT_EQ(t.Q_Total_Custo->FieldByName("A_DISTRIBUIR").DisplayText(), QStringLiteral("20,00"));
    });
    distribuicao(kItemMesmoMaterial, [&](Item& t) {
        EXPECT_EQ(grade(t), "");
        EXPECT_EQ(t.Q_Total_Custo->FieldByName("VALOR_DISTRIBUIDO").DisplayText(), QStringLiteral("0,00"));
        EXPECT_EQ(t.Q_Total_Custo->FieldByName("A_DISTRIBUIR").DisplayText(), QStringLiteral("50,00"));
    });
}

// Whoever stores a line (the line dialog, the trip expenses), the line passes the same checks:
// here it is posted on the page's dataset itself.
TEST_F(DistribuicaoItemNotaEntrada, EveryLineStoredPassesTheChecksInTheirOrder) {
    const struct Caso {
        const char* nome;
        const char* ajuste;
        const char* empenho;
        const char* objeto;
        const char* valor;
        const char* bem;
        const char* mensagem;
        // The item's lines afterwards, when it is stored.
        std::string gravadas;
    } casos[] = {
        {"igual ao saldo", "", "12", "9911", "20", "", nullptr, "12:9911:20.00 12:9911:90.00 14:9912:40.00"},
        {"um centavo a mais", "", "12", "9911", "20.01", "", kSaldo},
        {"IPI e ST no saldo", "UPDATE velmo_mat.item_entrada SET valor_ipi = 5, valor_icms_st = 2 WHERE sequencial_item_entrada = 40601",
         "12", "9911", "27", "", nullptr, "12:9911:27.00 12:9911:90.00 14:9912:40.00"},
        {"empenho inativo", "UPDATE velmo_ger.empenho SET ativo = 0 WHERE codigo_empenho = 12", "12", "9911", "10", "",
         "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho "
         "financeiro! Verifique no cadastro de empenho!"},
        {"objeto de custo não permitido", "", "12", "9914", "10", "",
         "Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"},
        {"bem baixado",
         "UPDATE velmo_mat.categoria_nota_entrada SET informar_equipamento_item = 1 WHERE id_categoria_nota_entrada = 4060;"
         "INSERT INTO velmo_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa, data_baixa) "
         "VALUES (4060, 'B4060', 'Empilhadeira', 1, TIMESTAMP '2025-01-02 00:00:00')",
         "12", "9911", "10", "B4060", "OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."},
        {"bem de outro grupo de empresas",
         "UPDATE velmo_mat.categoria_nota_entrada SET informar_equipamento_item = 1 WHERE id_categoria_nota_entrada = 4060;"
         "INSERT INTO velmo_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa) VALUES (4061, 'B4061', 'Caldeira', 9)",
         "12", "9911", "10", "B4061", "É obrigatório a escolha um patrimônio.!"},
        {"ordem de serviço exigida",
         "UPDATE velmo_mat.categoria_nota_entrada SET exige_os_mnt_aplicacao_direta = 1, tipo_os_aplicacao_direta = 'M' "
         "WHERE id_categoria_nota_entrada = 4060; UPDATE velmo_mat.nota_entrada SET exige_os_mnt_aplicacao_direta = NULL "
         "WHERE sequencial_nota_entrada = 4060",
         "12", "9911", "10", "", "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("DELETE FROM velmo_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada NOT IN (4060, 4061);") +
                 c.ajuste);
        distribuicao(kItemDistribuido, [&](Item& t) {
            auto& q = *t.Q_Objeto_Custo_Empenho;
            q.Append();
            q.FieldByName("CODIGO_EMPENHO").SetAsString(QString::fromLatin1(c.empenho));
            q.FieldByName("CODIGO_OBJETO_CUSTO").SetAsString(QString::fromLatin1(c.objeto));
            q.FieldByName("VALOR").SetAsString(QString::fromLatin1(c.valor));
            if (*c.bem) q.FieldByName("CODIGO_BEM").SetAsString(QString::fromLatin1(c.bem));
            if (c.mensagem) {
                script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
                EXPECT_THROW(q.Post(), rtl::EAbort);
                q.Cancel();
            } else {
                q.Post();
                q.ApplyUpdates();
                q.CommitUpdates();
            }
            EXPECT_TRUE(script.Done());
        });
        EXPECT_EQ(linhas(kItemDistribuido), c.mensagem ? std::string("12:9911:90.00 14:9912:40.00") : c.gravadas);
        adminSql("UPDATE velmo_mat.item_entrada SET valor_ipi = 0, valor_icms_st = 0 WHERE sequencial_item_entrada = 40601;"
                 "UPDATE velmo_ger.empenho SET ativo = 1 WHERE codigo_empenho = 12;"
                 "UPDATE velmo_mat.categoria_nota_entrada SET informar_equipamento_item = 0, exige_os_mnt_aplicacao_direta = 0 "
                 "WHERE id_categoria_nota_entrada = 4060");
    }
}

// A line whose commitment was lost is listed, so that the clerk can remove it.
TEST_F(DistribuicaoItemNotaEntrada, ALineWithoutCommitmentIsListedAsInvalidAndCanBeDeleted) {
    adminSql("INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, "
             "codigo_almoxarifado, sequencial_item_entrada, codigo_empenho, valor) VALUES (4069, 4060, '25001', 2501, 40601, NULL, 5)");
    distribuicao(kItemDistribuido, [&](Item& t) {
        EXPECT_EQ(grade(t), "9911:12:Combustíveis:90,00 9912:14:Embalagens:40,00 ::Empenho inválido:5,00");
        ASSERT_TRUE(testes::clicaLinhaCom(t.cxGridDistribuicao, *t.Q_Objeto_Custo_Empenho, QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"), 4069));
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        t.b_exc_obj_custo_empenho->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(grade(t), "9911:12:Combustíveis:90,00 9912:14:Embalagens:40,00");
    });
    EXPECT_EQ(linhas(kItemDistribuido), "12:9911:90.00 14:9912:40.00");
}

TEST_F(DistribuicaoItemNotaEntrada, AnItemWithNothingLeftAddsNoLine) {
    adminSql("UPDATE velmo_mat.objeto_custo_item_entrada SET valor = 110 WHERE id_objeto_custo_item_entrada = 4060");
    distribuicao(kItemDistribuido, [&](Item& t) {
        script.Expect("MessageDlg", QString::fromUtf8(kSemSaldo), int(mrOk));
        t.b_add_obj_custo_empenho->Press();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(linhas(kItemDistribuido), "12:9911:110.00 14:9912:40.00");
}

// Under the unified chart the allocation table proposes the item's lines: what is left split by
// its shares, the cent the rounding leaves on the last; lines past the item's balance write nothing.
TEST_F(DistribuicaoItemNotaEntrada, TheAllocationTableSplitsWhatIsLeftOrWritesNothingPastTheBalance) {
    adminSql("UPDATE velmo.config_velmo SET plano_contas_unificado = 1");
    const struct {
        const char* nome;
        const char* item;
        const char* mensagem;
        const char* linhas;
    } casos[] = {
        {"cem reais em três", "UPDATE velmo_mat.item_entrada SET valor_mercadoria = 100, valor_total = 100 WHERE sequencial_item_entrada = 40602",
         nullptr, "12:9911:33.33 14:9912:33.33 14:9913:33.34"},
        {"além do saldo", "UPDATE velmo_mat.item_entrada SET valor_mercadoria = 90, valor_total = 100 WHERE sequencial_item_entrada = 40602",
         kSaldo, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("DELETE FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_item_entrada = 40602;") + c.item);
        distribuicao(kItemMesmoMaterial, [&](Item& t) {
            ASSERT_TRUE(t.Panel5->isVisible());
            t.SetActiveControl(t.Edit2);
            t.Edit2->TypeText(QStringLiteral("4060"));
            t.SetActiveControl(t.cxGridDistribuicao);
            EXPECT_EQ(t.Label29->text(), QString::fromUtf8("Rateio Frota, Expedição e Abate"));
            script.Expect("MessageDlg", QString::fromUtf8("Deseja incluir a Distribuição Financeira com base na Tabela Rateio Frota, Expedição e Abate?"),
                          int(mrYes));
            if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            t.SpeedButton2->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(t.cxGridDistribuicao->ViewRowCount(), c.mensagem ? 0 : 3);
        });
        EXPECT_EQ(linhas(kItemMesmoMaterial), c.linhas);
        // The other item of the fillet keeps its own.
        EXPECT_EQ(linhas(kItemDistribuido), "12:9911:90.00 14:9912:40.00");
    }
}

TEST_F(DistribuicaoItemNotaEntrada, DirectApplicationStaysTickedWhileTheItemHasLines) {
    adminSql("UPDATE velmo_mat.item_entrada SET aplicacao_direta = 1 WHERE sequencial_item_entrada = 40601");
    distribuicao(kItemDistribuido, [&](Item& t) {
        ASSERT_TRUE(t.cbAplicacaoDireta->isChecked());
        script.Expect("MessageDlg",
                      QString::fromUtf8("Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !"),
                      int(mrOk));
        t.cbAplicacaoDireta->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(t.cbAplicacaoDireta->isChecked());
        EXPECT_TRUE(t.tsDistribuicao->TabVisible());
    });
    EXPECT_EQ(linhas(kItemDistribuido), "12:9911:90.00 14:9912:40.00");
}

}  // namespace distribuicaoitem
