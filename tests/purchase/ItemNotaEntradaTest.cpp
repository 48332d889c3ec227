// The item screen of a purchase note on a clone of the demo, opened from the note screen's item
// list as a clerk does ("Adiciona", "Modifica"): store and close, store and next, leave with and
// without changes, a new item stored early by a page change and then dropped, the retention
// refusal, a failing store that keeps what was typed, the height by the lower pages and the
// screen kept on the monitor, a closed note read-only.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TelaNotaEntrada.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/taxrules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "fixtures/Aba.h"

using namespace platform::ui;
using purchase::TF_Nota_Entrada_Detalhe_Novo;
using purchase::TF_Nota_Entrada_Novo;
using Item = purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo;
using D = TF_Nota_Entrada_Detalhe_Novo;

namespace {

// The demo's notes: 2760 of the purchase category (items 27601, 27602), 2761 of the asset
// category (item 27611), 2762 of the import category, 2502 closed (item 25021).
constexpr long long kNotaItemCompra = 2760, kNotaItemAtivo = 2761, kNotaItemFechada = 2502;
const char kPerguntaItem[] = "Dados alterados. Deseja gravar o registro?";

class ItemNotaEntrada : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_item_nota_entrada_");
        purchase::item::RegistraItemNotaEntrada();
        purchase::taxrules::RegistraRegrasImposto();
        // Taxes as typed unless a case is about the automatic rules (they then set their start).
        adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL");
    }
    void TearDown() override {
        for (const char* n : {"TF_Nota_Entrada_Detalhe_Item_Novo", "TF_Nota_Entrada_Detalhe_Item_RegrasImposto", "TF_MsgRegraNaoLocalizada"})
            ScreenRegistry::Unregister(QString::fromLatin1(n));
        TelaNotaEntrada::TearDown();
    }
    // The note screen on a stored note, driven by `passos`, then left without saving the header.
    void nota(long long chave, const std::function<void(D&)>& passos) {
        detalhe(chave, passos);
    }
    // "Modifica" on the list's row of the item, the item screen driven by `passos`.
    void modifica(D& d, long long item, const std::function<void(Item&)>& passos) {
        ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", item));
        script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) { passos(static_cast<Item&>(f)); });
        d.b_modifica_item->Press();
    }
    static void digita(Item& t, DBEdit* campo, const QString& texto) {
        t.SetActiveControl(campo);
        campo->TypeText(texto);
        t.SetActiveControl(t.DBEdit3);
    }
    std::string item(long long chave, const char* colunas) {
        return valorSql(std::string("SELECT concat_ws('|', ") + colunas + ") FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = " +
                        std::to_string(chave));
    }
    // The rows the item screen may write, counted.
    std::string contagem() {
        return valorSql(
            "SELECT concat_ws('|', (SELECT count(*) FROM velmo_mat.item_entrada), (SELECT count(*) FROM velmo_mat.objeto_custo_item_entrada))");
    }

};

}  // namespace

TEST_F(ItemNotaEntrada, ModifyOpensTheItemAndStoreKeepsTheNewQuantityInTheNotesList) {
    nota(kNotaItemCompra, [&](D& d) {
        modifica(d, 27601, [&](Item& t) {
            EXPECT_EQ(t.Caption(), QStringLiteral("Detalhes Item Entrada"));
            EXPECT_EQ(t.MainTable, d.Q_Item_Entrada);
            EXPECT_EQ(t.MainTable->State(), platform::db::DataSetState::Edit);
            EXPECT_EQ(t.DBEdit1->text(), QStringLiteral("25001"));
            EXPECT_TRUE(layout::OkAt(t, t.size()));
            digita(t, t.DBEdit13, QStringLiteral("2,5"));
            t.B_Grava->Press();
            EXPECT_FALSE(t.isVisible());
        });
        ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", 27601));
        EXPECT_EQ(d.Q_Item_Entrada->FieldByName("QUANTIDADE_CONVERSAO").AsDecimal().toString(), QStringLiteral("2.5000"));
    });
    EXPECT_EQ(item(27601, "quantidade_conversao, codigo_material, utilizacao"), "2.5000|25001|C");
}

TEST_F(ItemNotaEntrada, LeavingWithAChangeAsksAndTheAnswersKeepDropOrStay) {
    struct Caso {
        int resposta;
        const char* gravado;
        bool aberta;
    } casos[] = {
        {mrNo, "1.5000", false},
        {mrYes, "3.0000", false},
        {mrCancel, "1.5000", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        adminSql("UPDATE velmo_mat.item_entrada SET quantidade_conversao = 1.5 WHERE sequencial_item_entrada = 27601");
        const std::string antes = contagem();
        nota(kNotaItemCompra, [&](D& d) {
            modifica(d, 27601, [&](Item& t) {
                digita(t, t.DBEdit13, QStringLiteral("3"));
                script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), c.resposta);
                t.B_Sair->Press();
                EXPECT_EQ(t.isVisible(), c.aberta);
                if (!c.aberta) return;
                script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
                t.B_Sair->Press();
            });
        });
        EXPECT_EQ(item(27601, "quantidade_conversao"), c.gravado);
        EXPECT_EQ(contagem(), antes);
    }
}

TEST_F(ItemNotaEntrada, LeavingWithoutAChangeAsksNothing) {
    nota(kNotaItemCompra, [&](D& d) {
        modifica(d, 27602, [&](Item& t) {
            t.B_Sair->Press();
            EXPECT_FALSE(t.isVisible());
        });
    });
    EXPECT_EQ(item(27602, "quantidade_conversao"), "1.0000");
}

// A new item is stored when the clerk turns to a lower page; answering No at the close removes
// it again with what hangs on it.
TEST_F(ItemNotaEntrada, ANewItemStoredByAPageChangeIsGoneAfterNo) {
    // A lot-controlled material gives the new item a second lower page to turn to.
    adminSql("UPDATE velmo_mat.material SET utiliza_lote_validade = 'S' WHERE codigo_material = '25002'");
    const std::string antes = contagem();
    qint64 chave = 0;
    nota(kNotaItemAtivo, [&](D& d) {
        script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
            auto& t = static_cast<Item&>(f);
            EXPECT_EQ(t.MainTable->State(), platform::db::DataSetState::Insert);
            digita(t, t.DBEdit1, QStringLiteral("25002"));
            digita(t, t.DBEdit11, QStringLiteral("2501"));
            digita(t, t.DBEdit13, QStringLiteral("1"));
            // Its price and taxes, as the note stores none without them.
            digita(t, t.DBEdit3, QStringLiteral("10"));
            for (const auto& [edit, texto] : {std::pair{"DBEdit4", "12"}, std::pair{"DBEdit38", "03"}})
                digita(t, t.findChild<DBEdit*>(QString::fromLatin1(edit)), QString::fromLatin1(texto));
            chave = t.MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsInteger();
            EXPECT_TRUE(testes::clicaAba(t.tsLoteValidade));
            EXPECT_EQ(item(chave, "codigo_material"), "25002");
            adminSql("INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, "
                     "codigo_almoxarifado, valor) VALUES (27690, 2761, '25002', 2501, 10)");
            digita(t, t.DBEdit13, QStringLiteral("2"));
            script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
            t.B_Sair->Press();
            EXPECT_FALSE(t.isVisible());
        });
        d.b_add_item->Press();
    });
    EXPECT_NE(chave, 0);
    EXPECT_EQ(item(chave, "codigo_material"), "");
    EXPECT_EQ(contagem(), antes);
}

TEST_F(ItemNotaEntrada, RetentionWithoutTaxOrServiceTypeIsRefusedAndTheRowStaysInEdit) {
    nota(kNotaItemCompra, [&](D& d) {
        modifica(d, 27601, [&](Item& t) {
            EXPECT_TRUE(testes::clicaAba(t.tsPrevidencia));
            t.chkPossuiContribuicao->Press();
            script.Expect("MessageDlg",
                          QString::fromUtf8("Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!"),
                          int(mrOk));
            t.B_Grava->Press();
            EXPECT_TRUE(t.isVisible());
            EXPECT_EQ(t.MainTable->State(), platform::db::DataSetState::Edit);
            digita(t, t.edtTipoImposto, QStringLiteral("13"));
            digita(t, t.edtTipoServico, QStringLiteral("100000001"));
            t.B_Grava->Press();
            EXPECT_FALSE(t.isVisible());
        });
    });
    EXPECT_EQ(item(27601, "prev_possui_contribuicao, codigo_tipo_imposto, codigo_tipo_servico"), "1|13|100000001");
}

TEST_F(ItemNotaEntrada, AFailingStoreShowsTheDatabaseMessageAndKeepsWhatWasTyped) {
    adminSql("ALTER TABLE velmo_mat.item_entrada ADD CONSTRAINT item_entrada_teste_quantidade CHECK (quantidade_conversao < 100) NOT VALID");
    nota(kNotaItemCompra, [&](D& d) {
        modifica(d, 27601, [&](Item& t) {
            digita(t, t.DBEdit13, QStringLiteral("500"));
            QString erro;
            script.ExpectModal("F_Erro", [&erro](Form& f) {
                erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
                static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
            });
            t.B_Grava->Press();
            EXPECT_TRUE(erro.contains(QString::fromUtf8("Valor inválido para o campo!"))) << erro.toStdString();
            EXPECT_TRUE(t.isVisible());
            EXPECT_EQ(t.MainTable->State(), platform::db::DataSetState::Edit);
            EXPECT_EQ(t.DBEdit13->text(), QStringLiteral("500,0000"));
            script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
            t.B_Sair->Press();
        });
    });
    EXPECT_EQ(item(27601, "quantidade_conversao"), "1.5000");
}

TEST_F(ItemNotaEntrada, NewStoresTheItemAndStartsAnEmptyNextOne) {
    nota(kNotaItemCompra, [&](D& d) {
        modifica(d, 27602, [&](Item& t) {
            digita(t, t.DBEdit13, QStringLiteral("4"));
            t.B_Novo->Press();
            EXPECT_TRUE(t.isVisible());
            EXPECT_EQ(t.MainTable->State(), platform::db::DataSetState::Insert);
            EXPECT_EQ(t.DBEdit1->text(), QString());
            EXPECT_TRUE(t.DBEdit11->isEnabled());
            EXPECT_FALSE(t.MainTable->FieldByName("CODIGO_MATERIAL").ReadOnly);
            EXPECT_FALSE(t.Novo);
            script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
            t.B_Sair->Press();
        });
    });
    EXPECT_EQ(item(27602, "quantidade_conversao"), "4.0000");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = 2760"), "2");
}

// The screen comes up centred; one whose bottom then passes the monitor is moved up, 30 pixels
// clear of its bottom.
TEST_F(ItemNotaEntrada, TheHeightFollowsTheLowerPagesAndTheScreenStaysOnTheMonitor) {
    struct Caso {
        long long nota, item;
        int altura, monitor, topo;
    } casos[] = {{kNotaItemCompra, 27601, 515, 600, 600 - 515 - 30}, {kNotaItemAtivo, 27611, 742, 800, 800 - 742 - 30}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        nota(c.nota, [&](D& d) {
            auto* tela = static_cast<Item*>(purchase::F_Nota_Entrada_Detalhe_Item_Novo.get());
            ASSERT_NE(tela, nullptr);
            tela->DefineMonitor(QRect(0, 0, 1200, c.monitor));
            modifica(d, c.item, [&](Item& t) {
                EXPECT_EQ(t.height(), c.altura);
                EXPECT_EQ(t.pos().y(), c.topo);
                // Moved later, it is kept within the monitor without the bottom margin.
                t.move(-20, c.monitor);
                EXPECT_EQ(t.pos(), QPoint(0, c.monitor - c.altura));
                t.move(1000, -5);
                EXPECT_EQ(t.pos(), QPoint(1200 - t.width(), 0));
                t.B_Sair->Press();
            });
        });
    }
}

TEST_F(ItemNotaEntrada, AClosedNoteOpensTheItemReadOnlyAndLeavesWithoutAQuestion) {
    nota(kNotaItemFechada, [&](D& d) {
        modifica(d, 25021, [&](Item& t) {
            EXPECT_FALSE(t.B_Grava->isEnabled());
            EXPECT_FALSE(t.B_Novo->isEnabled());
            t.B_Sair->Press();
            EXPECT_FALSE(t.isVisible());
        });
    });
    EXPECT_EQ(item(25021, "quantidade_conversao"), "1.5000");
}

TEST_F(ItemNotaEntrada, TheDialogsOfTheScreenAreNotAvailableUntilTheirModulesRegisterThem) {
    nota(kNotaItemCompra, [&](D&) {
        auto* tela = static_cast<Item*>(purchase::F_Nota_Entrada_Detalhe_Item_Novo.get());
        ASSERT_NE(tela, nullptr);
        for (const char* nome : {"TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo", "TF_NotaEntradaDetalheItemAdicao_Novo"}) {
            script.Expect("MessageDlg", QString::fromUtf8(kTelaNaoDisponivel), int(mrOk));
            EXPECT_THROW(tela->AbreDialogo(nome), rtl::EAbort);
        }
        // The rule viewer's module registers it with the library.
        EXPECT_EQ(&tela->AbreDialogo("TF_Nota_Entrada_Detalhe_Item_RegrasImposto"), tela->DialogoRegrasImposto());
    });
}

// Every stored column the screen edits is a field of the list's row.
TEST_F(ItemNotaEntrada, EveryColumnTheScreenBindsIsAFieldOfTheItemRow) {
    nota(kNotaItemCompra, [&](D& d) {
        QStringList faltam;
        for (QObject* o : purchase::F_Nota_Entrada_Detalhe_Item_Novo->findChildren<QObject*>()) {
            auto* l = dynamic_cast<DataLink*>(o);
            if (!l || l->DataField.isEmpty() || l->Source() == nullptr) continue;
            if (l->DataSet() && l->DataSet() != d.Q_Item_Entrada) continue;
            if (!d.Q_Item_Entrada->FindField(l->DataField)) faltam << l->DataField;
        }
        faltam.removeDuplicates();
        // Descriptions and totals the list's query will bring; the screen shows them read-only.
        static const QStringList leitura = {
            "DESCRICAO_SITUACAO_TRIBUTARIA", "DESC_CST_OBS_ICMS", "DESCRICAO_SITUACAO_IPI", "DESCRICAO_BASE_CREDITO",
            "DESCRICAO_TIPO_CREDITO", "DESCRICAO_SITUACAO_PIS_COFINS", "DESCRICAO_TIPO_IMPOSTO", "DESCRICAO_TIPO_SERVICO",
            "PREV_VALOR_PROCESSO_PRINCIPAL", "PREV_TOTAL_PRINCIPAL", "PREV_VALOR_PROCESSO_ADICIONAL", "PREV_TOTAL_ADICIONAL",
            "PREV_TOTAL_GERAL", "DESC_CATEGORIA", "DESC_MARCA_BEM", "DESC_MODELO_BEM", "DESC_OBJETO_CUSTO", "DESC_LOCAL",
            "DESC_AGREGADO", "RAZAO_FORNECEDOR_EXPORTADOR", "NOME_INTERMEDIADOR", "DESCRICAO_NATUREZA_OPERACAO",
            "DESC_UNIDADE_ENTRADA", "CODIGO_NCM", "CODIGO_BEM", "CODIGO_MARCA_BEM", "CODIGO_MODELO_BEM", "CODIGO_AGREGADO",
            "CODIGO_FORNECEDOR_EXPORTADOR"};
        for (const QString& c : leitura) faltam.removeAll(c);
        EXPECT_TRUE(faltam.isEmpty()) << faltam.join(' ').toStdString();
    });
}

// What each note's category and company show of the item's pages.
TEST_F(ItemNotaEntrada, ThePagesShownFollowTheCategoryAndTheCompanysCountry) {
    struct Caso {
        const char* nome;
        long long nota, item;
        const char* ajuste;  // the clone's data for the case
        bool patrimonio, importacao, caixas, icms, iva;
    } casos[] = {
        {"compra", kNotaItemCompra, 27601, "", false, false, false, true, false},
        {"ativo", kNotaItemAtivo, 27611, "", true, false, false, true, false},
        {"importação", 2762, 27621, "", false, true, false, true, false},
        {"país 5860", kNotaItemCompra, 27601, "UPDATE velmo.config_velmo SET codigo_pais_empresa = 5860", false, false, false, false, true},
        {"caixas", kNotaItemCompra, 27601, "UPDATE velmo.config_velmo SET codigo_pais_empresa = NULL; UPDATE velmo_mat.categoria_nota_entrada SET utiliza_quantidade_caixa = 1 WHERE id_categoria_nota_entrada = 2701",
         false, false, true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.ajuste) adminSql(c.ajuste);
        nota(c.nota, [&](D& d) {
            modifica(d, c.item, [&](Item& t) {
                EXPECT_EQ(t.tsPatrimonio->TabVisible(), c.patrimonio);
                EXPECT_EQ(t.tsImportacao->TabVisible(), c.importacao);
                EXPECT_EQ(t.DBEdit19->isVisible(), c.caixas);
                EXPECT_EQ(t.tsICMS->TabVisible(), c.icms);
                EXPECT_EQ(t.tsIVA->TabVisible(), c.iva);
                EXPECT_EQ(t.PageControl2->ActivePage(), c.iva ? t.tsIVA : t.tsICMS);
                EXPECT_EQ(t.cbIcms->isVisible(), !c.iva);
                EXPECT_EQ(t.grpEstoque->height(), c.iva ? 45 : 89);
                t.B_Sair->Press();
            });
        });
    }
}

TEST_F(ItemNotaEntrada, TheAssetModeLaysOutTheAssetPage) {
    struct Caso {
        const char* modo;
        const char* quantidade;
        bool agregado, codigoInicial, localizacao;
    } casos[] = {{"A", "1", true, true, false}, {"A", "2", false, true, false}, {"T", "1", false, true, false}, {"R", "1", false, false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + c.quantidade);
        adminSql(std::string("UPDATE velmo_mat.categoria_nota_entrada SET operacao_controle_patrimonial = '") + c.modo +
                 "' WHERE id_categoria_nota_entrada = 2704; UPDATE velmo_mat.item_entrada SET quantidade_conversao = " + c.quantidade +
                 " WHERE sequencial_item_entrada = 27611");
        nota(kNotaItemAtivo, [&](D& d) {
            modifica(d, 27611, [&](Item& t) {
                EXPECT_EQ(t.vOperacaoControlePatrimonial, QString::fromLatin1(c.modo));
                EXPECT_EQ(t.tsAgregado->TabVisible(), c.agregado);
                EXPECT_EQ(t.DBEdit34->isVisible(), c.codigoInicial);
                EXPECT_EQ(t.DBEdit29->isVisible(), !c.codigoInicial);
                EXPECT_EQ(t.pgcPatrimonio->ActivePage() == t.tsLocalizacao, c.localizacao);
                t.B_Sair->Press();
            });
        });
    }
}

TEST_F(ItemNotaEntrada, AnImportedNoteLeavesOnlyTheUnitTheBoxesAndTheIpiValueWritable) {
    adminSql("UPDATE velmo_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 2760");
    nota(kNotaItemCompra, [&](D& d) {
        modifica(d, 27601, [&](Item& t) {
            EXPECT_TRUE(t.DBEdit13->isReadOnly());
            EXPECT_TRUE(t.DBEdit3->isReadOnly());
            EXPECT_FALSE(t.DBEdit15->isReadOnly());
            EXPECT_FALSE(t.DBEdit19->isReadOnly());
            EXPECT_TRUE(t.DBLookupComboBoxUnidade->isEnabled());
            t.B_Sair->Press();
        });
    });
}

namespace {
// The item screen whose later routines only say they were called.
class ItemGravado : public Item {
public:
    using Item::Item;
    QStringList chamadas;
    bool CalculaDifalCte() override { return chamadas << QStringLiteral("CalculaDifalCte"), false; }
    void HabilitaIcmsDestacadoNfe(int t) override { chamadas << QStringLiteral("HabilitaIcmsDestacadoNfe %1").arg(t); }
    void verifica_situacao(const QString& a, const QString& b, const QString& c, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool,
                           bool) override {
        chamadas << QStringLiteral("verifica_situacao %1 %2 %3").arg(a, b, c);
    }
    void ConfiguraTributacaoMonofasica(bool p) override { chamadas << QStringLiteral("ConfiguraTributacaoMonofasica %1").arg(p); }
    void VerificaAplicacaoDireta() override { chamadas << QStringLiteral("VerificaAplicacaoDireta"); }
    void DBEdit20Exit() override { chamadas << QStringLiteral("DBEdit20Exit"); }
    void DBEdit38Exit() override { chamadas << QStringLiteral("DBEdit38Exit"); }
    void DBEdit51Exit() override { chamadas << QStringLiteral("DBEdit51Exit"); }
    void VerificaImpostoEntradaAutomatico() override { chamadas << QStringLiteral("VerificaImpostoEntradaAutomatico"); }
    void MarcaCreditaDiferencialAliquota() override { chamadas << QStringLiteral("MarcaCreditaDiferencialAliquota"); }
};
}  // namespace

// "Novo" shows the next item from a clean state, the later routines called in their order.
TEST_F(ItemNotaEntrada, TheShowCallsTheLaterRoutinesInOrderAndNewShowsFromACleanState) {
    ScreenRegistry::Register({QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"),
                              [](Form* dono) -> Form* { return Form::Create<ItemGravado>(dono); }});
    adminSql("UPDATE velmo_mat.item_entrada SET codigo_situacao_tributaria = '061', situacao_ipi = '03', situacao_pis = '70', "
             "valor_frete = 3 WHERE sequencial_item_entrada = 27602;"
             "INSERT INTO velmo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_reducao) VALUES ('061', 0) ON CONFLICT DO NOTHING");
    nota(kNotaItemCompra, [&](D& d) {
        modifica(d, 27602, [&](Item& t) {
            auto& g = static_cast<ItemGravado&>(t);
            // Each release box the show fits to its flag refreshes the automatic taxes after it, but
            // for one refused for want of its code or base (here the ISS box; on a new row the IPI box too);
            // "DIF (+)" is set by the differential's refresh and once more by the show itself.
            EXPECT_EQ(g.chamadas.join('|').toStdString(),
                      "CalculaDifalCte|HabilitaIcmsDestacadoNfe 3|verifica_situacao 061 03 70|ConfiguraTributacaoMonofasica 0|"
                      "VerificaAplicacaoDireta|VerificaImpostoEntradaAutomatico|VerificaImpostoEntradaAutomatico|"
                      "VerificaImpostoEntradaAutomatico|VerificaImpostoEntradaAutomatico|VerificaImpostoEntradaAutomatico|"
                      "VerificaImpostoEntradaAutomatico|DBEdit20Exit|DBEdit38Exit|DBEdit51Exit|"
                      "VerificaImpostoEntradaAutomatico|verifica_situacao 061 03 70|MarcaCreditaDiferencialAliquota|"
                      "MarcaCreditaDiferencialAliquota");
            EXPECT_TRUE(g.V_TributacaoMonofasica);
            EXPECT_EQ(g.valor_frete_Old, 3);
            g.chamadas.clear();
            t.B_Novo->Press();
            // The note's checks of the stored row fit its fields to its CSTs; the new row takes
            // the ICMS CST of the note's latest item (061, single-phase).
            EXPECT_EQ(g.chamadas.join('|').toStdString(),
                      "verifica_situacao 061 03 70|CalculaDifalCte|HabilitaIcmsDestacadoNfe 3|ConfiguraTributacaoMonofasica 0|VerificaAplicacaoDireta|"
                      "VerificaImpostoEntradaAutomatico|VerificaImpostoEntradaAutomatico|VerificaImpostoEntradaAutomatico|"
                      "VerificaImpostoEntradaAutomatico|VerificaImpostoEntradaAutomatico|"
                      "DBEdit20Exit|DBEdit38Exit|DBEdit51Exit|VerificaImpostoEntradaAutomatico|verifica_situacao 061  70|"
                      "MarcaCreditaDiferencialAliquota|MarcaCreditaDiferencialAliquota");
            EXPECT_EQ(t.MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), QStringLiteral("061"));
            EXPECT_TRUE(g.V_TributacaoMonofasica);
            EXPECT_EQ(g.valor_frete_Old, 0);
            EXPECT_EQ(g.V_CodigoTipoTributacao, 3);
            script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
            t.B_Sair->Press();
        });
    });
}

// Rounding is the database's ROUND, halves away from zero, without asking the database.
TEST_F(ItemNotaEntrada, RedondaGivesWhatTheDatabasesRoundGives) {
    struct Caso {
        const char* valor;
        int casas;
    } casos[] = {{"0.125", 2}, {"-1.005", 2}, {"2.5", 0}, {"-2.5", 0}, {"1.23456789", 4}, {"10.00005", 4}, {"7", 2}, {"0.0049", 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        const std::string banco =
            valorSql(std::string("SELECT round(CAST('") + c.valor + "' AS numeric), " + std::to_string(c.casas) + ")");
        EXPECT_EQ(Item::Redonda(rtl::Decimal::fromString(QString::fromLatin1(c.valor)), c.casas).toString().toStdString(), banco);
    }
}

// The unit cost the store writes, by the credits and additions of the item.
TEST_F(ItemNotaEntrada, TheUnitCostTakesOffCreditsAndAddsWhatTheItemCarries) {
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* custo;
    } casos[] = {
        // 60.00 + 6.00 + 3.00 of the complements, over 1.5.
        {"cadeia", "", "46.0000"},
        // ICMS 10 % on the unreduced base when the reduction is 100 %.
        {"redução 100", "credita_icms = 1, aliquota_icms = 10, reducao_base_icms = 100", "42.0000"},
        // A released differential base of 100 at 17 % - 12 %: 5.00, added with "DIF (+)" off.
        {"DIF sem marca",
         "credita_diferencial_aliquota = 0, libera_base_dif_aliquota = 1, base_diferencial_aliquota = 100, aliquota_icms_interno = 17, "
         "aliquota_estado_origem = 12",
         "49.3333"},
        {"ST retido", "credita_icms_st = 1, valor_icms_st = 0, valor_icms_st_retido = 3", "48.0000"},
        {"ST e retido", "credita_icms_st = 1, valor_icms_st = 2, valor_icms_st_retido = 3, formato_icms_st_retido = '1'", "47.3333"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo_mat.item_entrada SET credita_icms = 0, aliquota_icms = 12, reducao_base_icms = 0, valor_diferencial_aliquota = 0, "
                 "libera_base_dif_aliquota = 0, base_diferencial_aliquota = 0, aliquota_icms_interno = NULL, aliquota_estado_origem = NULL, "
                 "credita_icms_st = 0, valor_icms_st = 0, valor_icms_st_retido = 0, formato_icms_st_retido = NULL WHERE sequencial_item_entrada = 27601");
        if (*c.ajuste) adminSql(std::string("UPDATE velmo_mat.item_entrada SET ") + c.ajuste + " WHERE sequencial_item_entrada = 27601");
        nota(kNotaItemCompra, [&](D& d) {
            modifica(d, 27601, [&](Item& t) {
                digita(t, t.DBEdit13, QStringLiteral("1,5"));
                t.B_Grava->Press();
            });
        });
        EXPECT_EQ(item(27601, "valor_unitario"), c.custo);
    }
}

TEST_F(ItemNotaEntrada, ALoopingChainOfComplementsWarnsAndLeavesTheCost) {
    adminSql("UPDATE velmo_mat.nota_entrada SET nota_complemento = 2764, serie_complemento = '1' WHERE sequencial_nota_entrada = 2760");
    nota(kNotaItemCompra, [&](D& d) {
        modifica(d, 27601, [&](Item& t) {
            script.Expect("MessageDlg", QString::fromUtf8("Cadeia de notas complementares em ciclo: nota 2760 série 1."), int(mrOk));
            digita(t, t.DBEdit13, QStringLiteral("1,5"));
            EXPECT_EQ(t.MainTable->FieldByName("VALOR_UNITARIO").AsDecimal(), rtl::Decimal(40));
            // The store leaves the focused edit and costs again, and the note's checks once more:
            // each walk warns.
            for (int i = 0; i < 3; ++i)
                script.Expect("MessageDlg", QString::fromUtf8("Cadeia de notas complementares em ciclo: nota 2760 série 1."), int(mrOk));
            t.B_Grava->Press();
        });
    });
    EXPECT_EQ(item(27601, "valor_unitario"), "40.0000");
}

// Storing an imported note costs every item again over the note's chain of complements, walked
// once for the run: each item with its own material's rows on the other notes (the fillet over
// the three notes, the film of this note alone).
TEST_F(ItemNotaEntrada, StoringAnImportedNoteCostsEachItemOverTheChain) {
    adminSql("UPDATE velmo_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 2760");
    nota(kNotaItemCompra, [&](D& d) { d.B_Grava->Press(); });
    EXPECT_EQ(valorSql("SELECT string_agg(CAST(valor_unitario AS varchar), '|' ORDER BY sequencial_item_entrada) "
                       "FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = 2760"),
              "46.0000|32.0000");
}

TEST_F(ItemNotaEntrada, ADiscountAboveTheGoodsValueIsRefusedAndAPriceWithoutQuantityToo) {
    nota(kNotaItemCompra, [&](D& d) {
        modifica(d, 27601, [&](Item& t) {
            digita(t, t.DBEdit13, QStringLiteral("2"));
            digita(t, t.DBEdit3, QStringLiteral("5"));
            script.Expect("MessageDlg", QString::fromUtf8("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços."), int(mrOk));
            digita(t, t.DBEdit17, QStringLiteral("11"));
            EXPECT_EQ(t.MainTable->FieldByName("VALOR_DESCONTO_ITEM").AsDecimal(), rtl::Decimal(0));
            EXPECT_EQ(t.MainTable->FieldByName("VALOR_MERCADORIA").AsDecimal(), rtl::Decimal(10));
            // A goods value typed with no quantity gives no price: nothing infinite is written.
            digita(t, t.DBEdit3, QStringLiteral("0"));
            digita(t, t.DBEdit13, QStringLiteral("0"));
            script.Expect("MessageDlg", QString::fromUtf8("Não é possível calcular o Valor Unitário com Quantidade Compra zero ou desconto de 100%."),
                          int(mrOk));
            digita(t, t.DBEdit14, QStringLiteral("30"));
            EXPECT_EQ(t.MainTable->FieldByName("VALOR_UNITARIO_ITEM").AsDecimal(), rtl::Decimal(0));
            script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
            t.B_Sair->Press();
        });
    });
}

// The note's discount edit is free only while no item carries a discount; "S" writes the sum.
TEST_F(ItemNotaEntrada, TheNoteDiscountFollowsTheItemsDiscounts) {
    adminSql("UPDATE velmo_mat.item_entrada SET valor_desconto_item = 2 WHERE sequencial_item_entrada = 27602");
    nota(kNotaItemCompra, [&](D& d) {
        auto* tela = static_cast<Item*>(purchase::F_Nota_Entrada_Detalhe_Item_Novo.get());
        EXPECT_FALSE(tela->configurarCampoDesconto(0, rtl::Decimal(0), QStringLiteral("N")));
        EXPECT_FALSE(d.DBEdit8->isEnabled());
        EXPECT_EQ(d.MainTable->FieldByName("DESCONTOS").AsDecimal(), rtl::Decimal(0));
        tela->configurarCampoDesconto(27601, rtl::Decimal(3), QStringLiteral("S"));
        EXPECT_EQ(d.MainTable->FieldByName("DESCONTOS").AsDecimal(), rtl::Decimal(5));
        EXPECT_TRUE(tela->configurarCampoDesconto(27602, rtl::Decimal(0), QStringLiteral("N")));
        EXPECT_TRUE(d.DBEdit8->isEnabled());
    });
}

// The lot grid of an item received in lots: the reception's note ("R") lets the clerk change only
// a lot's validity, and only that is written; another note edits the quantity too.
TEST_F(ItemNotaEntrada, TheLotGridOfAReceivedNoteTakesOnlyTheValidity) {
    struct Caso {
        const char* origem;
        bool quantidade, adicionaExclui;
        const char* gravado;
    } casos[] = {{"R", false, false, "1.500|2028-02-28"}, {"M", true, true, "1.200|2028-02-28"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.origem);
        adminSql(std::string("UPDATE velmo_mat.item_entrada SET utiliza_lote_validade = 'S' WHERE sequencial_item_entrada = 27601; "
                             "UPDATE velmo_mat.nota_entrada SET origem = '") +
                 c.origem +
                 "' WHERE sequencial_nota_entrada = 2760; DELETE FROM velmo_mat.lote_validade; "
                 "INSERT INTO velmo_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade, data_validade, "
                 "numero_lote_fabrica) VALUES (2760101, 27601, 2501, 1.5, DATE '2027-01-31', 'L-77')");
        nota(kNotaItemCompra, [&](D& d) {
            modifica(d, 27601, [&](Item& t) {
                EXPECT_TRUE(t.tsLoteValidade->TabVisible());
                EXPECT_EQ(t.DBGrid2->ViewRowCount(), 1);
                EXPECT_EQ(t.DBGrid2->ViewText(0, QStringLiteral("QUANTIDADE")), QStringLiteral("1,500"));
                EXPECT_EQ(t.DBTextTotalLote->text(), QStringLiteral("1,500"));
                EXPECT_EQ(t.b_AdicionaLote->isEnabled(), c.adicionaExclui);
                EXPECT_EQ(t.b_ExcluiLote->isEnabled(), c.adicionaExclui);
                EXPECT_TRUE(t.b_ModificaLote->isEnabled());
                EXPECT_EQ(t.DBGrid2->EditCell(0, QStringLiteral("NUMERO_LOTE_FABRICA"), QStringLiteral("L-78")), c.quantidade);
                EXPECT_EQ(t.DBGrid2->EditCell(0, QStringLiteral("QUANTIDADE"), QStringLiteral("1,2")), c.quantidade);
                EXPECT_TRUE(t.DBGrid2->EditCell(0, QStringLiteral("DATA_VALIDADE"), QStringLiteral("28/02/2028")));
                t.B_Sair->Press();
            });
        });
        EXPECT_EQ(valorSql("SELECT concat_ws('|', quantidade, to_char(data_validade, 'YYYY-MM-DD')) FROM velmo_mat.lote_validade"), c.gravado);
    }
}

// The distribution page lists the item's lines under the commitment or, with the unified chart of
// accounts, the ledger account with its table bar; "Despesa" ends as "Exclui" is, whatever the
// category's trip-expense flag says.
TEST_F(ItemNotaEntrada, TheDistributionGridFollowsTheChartOfAccounts) {
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1, utiliza_despesa_viagem = 0 "
             "WHERE id_categoria_nota_entrada = 2701; "
             "INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, "
             "codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor) VALUES (2760101, 2760, '25001', 2501, 1101, 1101, 60)");
    for (int unificado : {0, 1}) {
        SCOPED_TRACE(unificado);
        adminSql("UPDATE velmo.config_velmo SET plano_contas_unificado = " + std::to_string(unificado));
        nota(kNotaItemCompra, [&](D& d) {
            modifica(d, 27601, [&](Item& t) {
                EXPECT_TRUE(t.tsDistribuicao->TabVisible());
                EXPECT_EQ(t.Panel5->isVisible(), unificado == 1);
                const int col = t.cxGridDistribuicao->ColumnIndex(QStringLiteral("CODIGO_EMPENHO"));
                EXPECT_EQ(t.cxGridDistribuicao->Columns()[size_t(col)].Caption,
                          unificado ? QString::fromUtf8("Conta Contábil") : QStringLiteral("Empenho"));
                ASSERT_EQ(t.cxGridDistribuicao->ViewRowCount(), 1);
                EXPECT_EQ(t.cxGridDistribuicao->ViewText(0, QStringLiteral("DESCRICAO_EMPENHO")), QStringLiteral("Clientes Nacionais"));
                EXPECT_EQ(t.cxGridDistribuicao->ViewText(0, QStringLiteral("VALOR")), QStringLiteral("60,00"));
                EXPECT_TRUE(t.b_exc_obj_custo_empenho->isEnabled());
                EXPECT_TRUE(t.btnDespesa->isEnabled());
                EXPECT_TRUE(layout::OkAt(t, t.size()));
                t.B_Sair->Press();
            });
        });
    }
}

// An asset category that fixes the depreciation rate locks the item's rate and life.
TEST_F(ItemNotaEntrada, TheAssetCategorysRateLocksTheDepreciationEdits) {
    struct Caso {
        const char* taxa;
        bool editavel;
    } casos[] = {{"10", false}, {"0", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.taxa);
        adminSql(std::string("DELETE FROM velmo_fis.categoria WHERE id_categoria = 27601; INSERT INTO velmo_fis.categoria (id_categoria, descricao, taxa_depreciacao, vida_util) "
                             "VALUES (27601, 'Máquinas', ") +
                 c.taxa + ", 10); UPDATE velmo_mat.item_entrada SET calcular_depreciacao = 1, id_categoria_bem = 27601 "
                          "WHERE sequencial_item_entrada = 27611");
        nota(kNotaItemAtivo, [&](D& d) {
            modifica(d, 27611, [&](Item& t) {
                EXPECT_TRUE(t.tsDepreciacao->TabVisible());
                EXPECT_EQ(t.DBEdit31->isEnabled(), c.editavel);
                EXPECT_EQ(t.DBEdit27->isEnabled(), c.editavel);
                t.B_Sair->Press();
            });
        });
    }
}

// The first-generation item cost, called as the import screens call it: on an item row in edit
// and its note's header, the goods before the item's discount and the note share cut to cents.
TEST_F(ItemNotaEntrada, TheFirstGenerationCostCountsTheGoodsBeforeTheDiscountAndCutsTheShare) {
    struct Caso {
        const char* nome;
        const char* ajuste;
        bool editando;
        const char* custo;
        const char* aviso;
    } casos[] = {
        // (60 + 6 + 3) / 1.5, as on the item screen.
        {"cadeia", "", true, "46.0000000", nullptr},
        // Goods 66 of 92: share 71.73 (not 71.74), discount share 64.56; (1.44 + 6 + 3) / 1.5.
        {"desconto", "UPDATE velmo_mat.item_entrada SET valor_desconto_item = 6 WHERE sequencial_item_entrada = 27601; "
                     "UPDATE velmo_mat.nota_entrada SET desconto_valor = 90 WHERE sequencial_nota_entrada = 2760", true, "6.9600000", nullptr},
        {"sem edição", "", false, "40.0000000", nullptr},
        // A round total reads as its number (a double's own text would be "1e+05").
        {"total redondo", "UPDATE velmo_mat.nota_entrada SET total_produtos = 100000 WHERE sequencial_nota_entrada = 2760", true,
         "46.0000000", nullptr},
        {"ciclo", "UPDATE velmo_mat.nota_entrada SET nota_complemento = 2764, serie_complemento = '1' WHERE sequencial_nota_entrada = 2760",
         true, "40.0000000", "Cadeia de notas complementares em ciclo: nota 2760 série 1."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo_mat.item_entrada SET valor_desconto_item = 0 WHERE sequencial_item_entrada = 27601; "
                 "UPDATE velmo_mat.nota_entrada SET desconto_valor = 0, nota_complemento = NULL, serie_complemento = NULL "
                 "WHERE sequencial_nota_entrada = 2760");
        if (*c.ajuste) adminSql(c.ajuste);
        platform::db::Query cabecalho(nullptr, QStringLiteral("Data_Base")), itens(nullptr, QStringLiteral("Data_Base"));
        cabecalho.SetSql(QStringLiteral("SELECT n.*, n.id_categoria_nota_entrada AS sequencial_categoria_entrada, n.desconto_valor AS descontos, "
                                        "n.valor_frete AS frete FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 2760"));
        cabecalho.Open();
        platform::db::UpdateSql gravacao;
        itens.CachedUpdates = true;
        itens.UpdateObject = &gravacao;
        itens.SetSql(QString::fromUtf8(purchase::Q_Item_Entrada_SQL));
        itens.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(2760);
        itens.Open();
        ASSERT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), 27601));
        if (c.editando) itens.Edit();
        if (c.aviso) script.Expect("MessageDlg", QString::fromUtf8(c.aviso), int(mrOk));
        purchase::item::AtualizaValorUnitarioItensNota(itens, cabecalho);
        EXPECT_EQ(itens.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal().withScale(7).toString().toStdString(), c.custo);
        EXPECT_TRUE(script.Done());
        if (itens.Editing()) itens.Cancel();
    }
}

// A show of the item reads its note's category and each tax code's type once, and the next show
// reads them again (a code table changed between shows is seen).
TEST_F(ItemNotaEntrada, EachShowReadsTheCategoryAndTheTaxCodesTypesOnce) {
    auto& log = velmo::DataModule_Library->Database1->log();
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        std::size_t antes = 0, depois = 0;
        nota(kNotaItemCompra, [&](D& d) {
            antes = log.statements().size();
            modifica(d, 27601, [&](Item& t) {
                depois = log.statements().size();
                t.B_Sair->Press();
            });
        });
        std::map<std::string, int> leituras;
        for (std::size_t i = antes; i < depois; ++i)
            for (const char* marca : {"AS tipo_tributacao_icms", "AS tipo_tributacao_ipi", "AS incide_custo_medio", "tipo_natureza, nome",
                                      "AS solicitar_boletim_ocorrencia"})
                if (log.statements()[i].contains(QLatin1String(marca))) ++leituras[marca];
        for (const auto& [marca, n] : leituras) EXPECT_EQ(n, 1) << marca;
        EXPECT_EQ(leituras.size(), 5u);
    }
}

// A run over a note's rows walks the note's chain once and reads the other notes' row of each
// material once: each row costs what it costs alone, and a looping chain warns once a run.
TEST_F(ItemNotaEntrada, ARunOverTheNotesRowsWalksTheChainOnceAndCostsEachRowAsAlone) {
    struct Caso {
        const char* nome;
        const char* ajuste;
        int avisos;
    } casos[] = {
        {"cadeia", "", 0},
        {"ciclo", "UPDATE velmo_mat.nota_entrada SET nota_complemento = 2764, serie_complemento = '1' WHERE sequencial_nota_entrada = 2760", 1},
    };
    const char aviso[] = "Cadeia de notas complementares em ciclo: nota 2760 série 1.";
    auto& log = velmo::DataModule_Library->Database1->log();
    // The forward walk's statement: 2760 to 2763 to 2764, and the one that finds nothing (or 2760 again).
    const auto passosAdiante = [&log](std::size_t desde) {
        int n = 0;
        for (std::size_t i = desde; i < log.statements().size(); ++i)
            if (log.statements()[i].contains(QLatin1String("ORDER BY n2.sequencial_nota_entrada"))) ++n;
        return n;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo_mat.nota_entrada SET nota_complemento = NULL, serie_complemento = NULL WHERE sequencial_nota_entrada = 2760");
        if (*c.ajuste) adminSql(c.ajuste);
        platform::db::Query cabecalho(nullptr, QStringLiteral("Data_Base")), itens(nullptr, QStringLiteral("Data_Base"));
        cabecalho.SetSql(QStringLiteral("SELECT n.*, n.id_categoria_nota_entrada AS sequencial_categoria_entrada, n.desconto_valor AS descontos, "
                                        "n.valor_frete AS frete FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 2760"));
        cabecalho.Open();
        platform::db::UpdateSql gravacao;
        itens.CachedUpdates = true;
        itens.UpdateObject = &gravacao;
        itens.SetSql(QString::fromUtf8(purchase::Q_Item_Entrada_SQL));
        itens.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(2760);
        itens.Open();
        ASSERT_EQ(itens.RecordCount(), 2);
        const auto custos = [&](purchase::item::CustoItensNota* execucao) {
            QStringList v;
            for (itens.First(); !itens.Eof(); itens.Next()) {
                itens.Edit();
                purchase::item::AtualizaValorUnitarioItensNota(itens, cabecalho, execucao);
                v << itens.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal().withScale(7).toString();
                itens.Cancel();
            }
            return v.join(QLatin1Char('|')).toStdString();
        };
        for (int i = 0; i < 2 * c.avisos; ++i) script.Expect("MessageDlg", QString::fromUtf8(aviso), int(mrOk));
        std::size_t antes = log.statements().size();
        const std::string sozinhas = custos(nullptr);
        EXPECT_EQ(passosAdiante(antes), 6);
        for (int i = 0; i < c.avisos; ++i) script.Expect("MessageDlg", QString::fromUtf8(aviso), int(mrOk));
        antes = log.statements().size();
        {
            purchase::item::CustoItensNota execucao;
            EXPECT_EQ(custos(&execucao), sozinhas);
        }
        EXPECT_EQ(passosAdiante(antes), 3);
        EXPECT_TRUE(script.Done());
    }
}

namespace {
// The tax columns the rules give, as the row holds them.
std::string taxas(Item& t) {
    QStringList v;
    for (const char* c : {"CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA", "ICMS", "SITUACAO_TRIBUTARIA_IPI", "IPI",
                          "SITUACAO_TRIBUTARIA_PIS", "ALIQUOTA_PERCENTUAL_PIS", "CREDITA_ICMS", "ID_PARAMETRO_IMP_ENT_ICMS",
                          "ID_PARAMETRO_IMP_ENT_IPI", "ID_PARAMETRO_IMP_ENT_PISCOFINS"})
        v << t.MainTable->FieldByName(QString::fromLatin1(c)).AsString();
    return v.join('|').toStdString();
}
}  // namespace

// A new item of the demo material takes its taxes from the rules of the note's category and
// states, the rule fields locked; a return category or a note entered before the rules' start
// keeps the taxes the clerk types.
TEST_F(ItemNotaEntrada, TheMaterialTakesItsTaxesFromTheRulesWhileTheyApply) {
    struct Caso {
        const char* nome;
        const char* ajuste;
        bool regras;
        const char* impostos;
    } casos[] = {
        {"regras", "", true, "1102|000|12|03|0|70|0|1|2761|2761|2761"},
        {"devolução",
         "UPDATE velmo_mat.categoria_nota_entrada SET devolucao = 1 WHERE id_categoria_nota_entrada = 2701;"
         "UPDATE velmo_mat.nota_entrada SET codigo_cliente = 1, codigo_modelo_documento = '01', id_modelo_documento_efd = 2703, "
         "chave_acesso = NULL WHERE sequencial_nota_entrada = 2760",
         false, nullptr},
        {"antes do início", "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = date_trunc('day', velmo.sysdate()) + interval '1 day'",
         false, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo_mat.categoria_nota_entrada SET devolucao = 0 WHERE id_categoria_nota_entrada = 2701; "
                 "UPDATE velmo_mat.nota_entrada SET codigo_fornecedor = 2501 WHERE sequencial_nota_entrada = 2760; "
                 "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-01-01'");
        if (*c.ajuste) adminSql(c.ajuste);
        nota(kNotaItemCompra, [&](D& d) {
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
                auto& t = static_cast<Item&>(f);
                const std::string antes = taxas(t);
                digita(t, t.DBEdit1, QStringLiteral("25001"));
                EXPECT_EQ(t.vImpostoEntradaAutomatico, c.regras);
                EXPECT_EQ(t.btnVisualizaRegrasImpostos->isVisible(), c.regras);
                EXPECT_EQ(t.DBEdit18->isEnabled(), !c.regras);
                EXPECT_EQ(t.DBEdit20->isEnabled(), !c.regras);
                EXPECT_EQ(t.cbIcms->isEnabled(), !c.regras);
                EXPECT_EQ(taxas(t), c.impostos ? std::string(c.impostos) : antes);
                if (c.regras) {
                    // The viewer lists the three rules the item was given.
                    script.ExpectModal("F_Nota_Entrada_Detalhe_Item_RegrasImposto", [&](Form& v) {
                        auto& r = static_cast<purchase::taxrules::TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(v);
                        for (platform::db::Query* q : {r.Q_ICMS, r.Q_IPI, r.Q_PISCOFINS}) EXPECT_EQ(q->RecordCount(), 1);
                        EXPECT_EQ(r.findChild<DBText*>("DBText_DESCRICAO_DIFAL_FORMA_CALCULO")->text(), QString::fromUtf8("Base Única (Por Fora)"));
                        EXPECT_EQ(r.findChild<DBText*>("DBText_ALIQUOTA")->text(), QStringLiteral("12,00"));
                        EXPECT_TRUE(layout::OkAt(r, r.size()));
                        r.B_Sair->Press();
                    });
                    t.btnVisualizaRegrasImpostos->Press();
                }
                script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
                t.B_Sair->Press();
            });
            d.b_add_item->Press();
        });
    }
}

// A rule missing: the notice names it, every rule field is emptied and the material stays to be
// typed again. A rule table the database cannot read is an error, and the taxes stay.
TEST_F(ItemNotaEntrada, AMissingRuleIsNamedAndABrokenLookupIsAnError) {
    adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-01-01'");
    nota(kNotaItemCompra, [&](D& d) {
        script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
            auto& t = static_cast<Item&>(f);
            adminSql("DELETE FROM velmo_fis.parametro_imp_ent_ipi");
            script.ExpectModal("F_MsgRegraNaoLocalizada", [&](Form& m) {
                auto& a = static_cast<purchase::taxrules::TF_MsgRegraNaoLocalizada&>(m);
                EXPECT_EQ(a.lblAviso->Caption(),
                          QString::fromUtf8("Não foram localizadas todas as Regras de Impostos necessárias para realizar a entrada desse produto."));
                EXPECT_TRUE(a.grpIPI->isVisible());
                EXPECT_EQ(a.grpIPI->title(), QString::fromUtf8(" Regra de IPI não localizada "));
                EXPECT_FALSE(a.grpICMS->isVisible());
                EXPECT_FALSE(a.grpPISCOFINS->isVisible());
                EXPECT_TRUE(layout::OkAt(a, a.size()));
                a.B_OK->Press();
            });
            digita(t, t.DBEdit1, QStringLiteral("25001"));
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(t.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull());
            EXPECT_TRUE(t.MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").IsNull());
            EXPECT_EQ(t.ActiveControl(), t.DBEdit1);

            adminSql("ALTER TABLE velmo_fis.parametro_imp_ent_icms RENAME TO parametro_imp_ent_icms_fora");
            t.MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(QStringLiteral("040"));
            QString erro;
            script.ExpectModal("F_Erro", [&erro](Form& e) {
                erro = static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText();
                static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
            });
            digita(t, t.DBEdit1, QStringLiteral("25002"));
            EXPECT_FALSE(erro.isEmpty());
            EXPECT_EQ(t.MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), QStringLiteral("040"));
            adminSql("ALTER TABLE velmo_fis.parametro_imp_ent_icms_fora RENAME TO parametro_imp_ent_icms");
            script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
            t.B_Sair->Press();
        });
        d.b_add_item->Press();
    });
}

// Leaving a typed material code: an unknown code is refused and the focus goes back to it with
// nothing applied; a blocked material is warned about and then taken, its taxes from the rules.
TEST_F(ItemNotaEntrada, TheMaterialCodeMustNameAMaterialAndABlockedOneIsWarnedAbout) {
    struct Caso {
        const char* codigo;
        const char* mensagem;
        bool aceito;
    } casos[] = {{"99999", "Código Informado não é um material cadastrado!", false},
                 {"25002", "Código informado pertence a um material Bloqueado, verifique!", true}};
    adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-01-01'; "
             "UPDATE velmo_mat.material SET situacao = 'B' WHERE codigo_material = '25002'");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        nota(kNotaItemCompra, [&](D& d) {
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
                auto& t = static_cast<Item&>(f);
                script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
                digita(t, t.DBEdit1, QString::fromLatin1(c.codigo));
                EXPECT_TRUE(script.Done());
                EXPECT_EQ(t.ActiveControl() == t.DBEdit1, !c.aceito);
                EXPECT_EQ(t.MainTable->FieldByName("ID_PARAMETRO_IMP_ENT_ICMS").IsNull(), !c.aceito);
                EXPECT_EQ(t.vIdEntidade != 0, c.aceito);
                script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
                t.B_Sair->Press();
            });
            d.b_add_item->Press();
        });
    }
}

// Storing an item checks its tax codes as the note keeps them: each refusal with its message, the
// first one ending the check, the screen left open and nothing stored; codes in order are stored.
TEST_F(ItemNotaEntrada, StoringAnItemRefusesTheFirstWrongTaxCode) {
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* rotina;
        const char* mensagem;
        // Said already when the quantity withdraws the releases and the codes are checked again.
        const char* aoSair = nullptr;
    } casos[] = {
        {"tudo certo", "", nullptr, nullptr},
        {"CFOP de saída", "codigo_natureza_operacao = 5504", "MessageDlg", "O CFOP informado não é de Entrada! Por favor, verifique! "},
        {"CFOP desconhecido", "codigo_natureza_operacao = 1999", "MessageDlg", "É necessário informar um CFOP válido! Por favor verifique!"},
        {"diferido acima de 100", "icms_diferido = 101, codigo_situacao_tributaria = '051'", "MessageBox",
         "Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"},
        {"diferido negativo", "icms_diferido = -1, codigo_situacao_tributaria = '051'", "MessageBox",
         "Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"},
        {"base de crédito", "codigo_base_credito = NULL", "MessageDlg", "Base de Crédito não permitido para o CFOP 1102! "},
        {"tipo de crédito", "codigo_tipo_credito = 102", "MessageDlg", "Tipo de Crédito não permitido para o CFOP 1102! "},
        {"alíquota de ICMS", "aliquota_icms = 0", "MessageDlg", "A alíquota de ICMS deve ser maior que zero. Por favor verifique!"},
        {"CST de IPI", "situacao_ipi = '77'", "MessageDlg", "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!",
         "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"},
        {"COFINS sem alíquota", "situacao_pis = '50', percentual_pis = 1.65, percentual_cofins = 0", "MessageDlg",
         "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"},
    };
    // A CST that defers the ICMS, so a deferral stays on the row.
    adminSql("INSERT INTO velmo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_reducao, descricao, codigo_tipo_tributacao, "
             "diferimento) VALUES ('051', 0, 'Diferimento', 1, 1) ON CONFLICT DO NOTHING");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The demo item as stored, with its taxes typed in full, changed as the case says.
        adminSql("UPDATE velmo_mat.item_entrada SET quantidade_conversao = 1.5, codigo_natureza_operacao = 1102, icms_diferido = 0, "
                 "codigo_base_credito = '01', codigo_tipo_credito = '101', codigo_situacao_tributaria = '000', aliquota_icms = 12, "
                 "valor_icms = 7.20, situacao_ipi = '03', situacao_pis = '70', percentual_pis = 0, percentual_cofins = 0 "
                 "WHERE sequencial_item_entrada = 27601");
        if (*c.ajuste) adminSql(std::string("UPDATE velmo_mat.item_entrada SET ") + c.ajuste + " WHERE sequencial_item_entrada = 27601");
        nota(kNotaItemCompra, [&](D& d) {
            modifica(d, 27601, [&](Item& t) {
                if (c.aoSair) script.Expect("MessageDlg", QString::fromUtf8(c.aoSair), int(mrOk));
                digita(t, t.DBEdit13, QStringLiteral("2"));
                if (c.mensagem)
                    script.Expect(c.rotina, QString::fromUtf8(c.mensagem), QByteArray(c.rotina) == "MessageBox" ? int(IDOK) : int(mrOk));
                t.B_Grava->Press();
                EXPECT_TRUE(script.Done());
                EXPECT_EQ(t.isVisible(), c.mensagem != nullptr);
                if (!t.isVisible()) return;
                script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
                t.B_Sair->Press();
            });
        });
        EXPECT_EQ(item(27601, "quantidade_conversao"), c.mensagem ? "1.5000" : "2.0000");
    }
}

// A new item's material, typed or found by the supplier's own code: what the registry gives the
// row, and each refusal with its message (the values written before it stay); a purchase unit the
// database cannot give is an error, before anything is written.
TEST_F(ItemNotaEntrada, TheMaterialFillsTheItemFromTheRegistryOrIsRefused) {
    struct Caso {
        const char* nome;
        const char* ajuste;
        DBEdit* Item::*campo;
        const char* codigo;
        const char* mensagem;
        // material|name|stock unit|purchase unit|storage|direct application (0 for a new item)|supplier's code
        const char* linha;
    } casos[] = {
        {"material", "", &Item::DBEdit1, "25001", nullptr, "25001|FILE MIGNON|KG|KG|2501|0|"},
        {"serviço", "", &Item::DBEdit1, "30113", nullptr, "30113|MANUTENCAO DE CAMARA FRIA|UN|UN|2501|1|"},
        {"almoxarifado de outra empresa",
         "INSERT INTO velmo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (7, 2, 'Depósito da filial'); "
         "UPDATE velmo_mat.material SET codigo_almoxarifado = 7 WHERE codigo_material = '25003'",
         &Item::DBEdit1, "25003", nullptr, "25003|EMBALAGEM A VACUO|UN|UN|2501|0|"},
        {"sem almoxarifado",
         "UPDATE velmo_mat.material SET codigo_almoxarifado = NULL WHERE codigo_material = '25003'; "
         "UPDATE velmo_mat.estoque SET ativo = 0 WHERE codigo_material = '25003'",
         &Item::DBEdit1, "25003", "Este material não possui almoxarifado !", "25003|EMBALAGEM A VACUO|UN|UN||0|"},
        {"unidade de compra com erro", "ALTER FUNCTION velmo_mat.f_unidade_compra(numeric, varchar) RENAME TO f_unidade_compra_fora",
         &Item::DBEdit1, "25001", "F_Erro", "25001|||||0|"},
        {"código do fornecedor", "", nullptr, "FCV-FILE", nullptr, "25001|FILE MIGNON|KG|KG|2501|0|FCV-FILE"},
        {"código do fornecedor desconhecido", "", nullptr, "XYZ", "Código Material Fornecedor não Cadastrado !", "|||||0|"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.ajuste) adminSql(c.ajuste);
        nota(kNotaItemCompra, [&](D& d) {
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
                auto& t = static_cast<Item&>(f);
                if (c.mensagem && QByteArray(c.mensagem) == "F_Erro")
                    script.ExpectModal("F_Erro", [](Form& e) { static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press(); });
                else if (c.mensagem)
                    script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
                if (c.campo) {
                    digita(t, t.*c.campo, QString::fromLatin1(c.codigo));
                } else {
                    t.SetActiveControl(t.Edit1);
                    t.Edit1->TypeText(QString::fromLatin1(c.codigo));
                    t.SetActiveControl(t.DBEdit3);
                }
                EXPECT_TRUE(script.Done());
                QStringList v;
                for (const char* col : {"CODIGO_MATERIAL", "NOME_MATERIAL", "UNIDADE_ENTRADA", "CODIGO_UNIDADE_MEDIDA", "CODIGO_ALMOXARIFADO",
                                        "APLICACAO_DIRETA", "CODIGO_MATERIAL_FORNECEDOR"})
                    v << t.MainTable->FieldByName(QString::fromLatin1(col)).AsString();
                EXPECT_EQ(v.join('|').toStdString(), c.linha);
                if (c.mensagem && QByteArray(c.mensagem) != "F_Erro") EXPECT_EQ(t.ActiveControl(), t.DBEdit1);
                script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
                t.B_Sair->Press();
            });
            d.b_add_item->Press();
        });
        if (QByteArray(c.nome) == "unidade de compra com erro")
            adminSql("ALTER FUNCTION velmo_mat.f_unidade_compra_fora(numeric, varchar) RENAME TO f_unidade_compra");
    }
}

// The storage location of a new item: the material's proposed one is checked and named; another
// one typed must be of the note's company and hold an active stock record of the material; F3
// lists the company's active locations of the material.
TEST_F(ItemNotaEntrada, TheStorageLocationMustBeTheCompanysAndActiveForTheMaterial) {
    adminSql("INSERT INTO velmo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (7, 2, 'Depósito da filial'); "
             "INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES ('25001', 7, 1), ('25001', 4521, 0) "
             "ON CONFLICT (codigo_material, codigo_almoxarifado) DO UPDATE SET ativo = EXCLUDED.ativo");
    struct Caso {
        const char* codigo;
        const char* mensagem;
        const char* nome;  // shown after leaving; a refusal keeps the focus on the location
    } casos[] = {
        {"2501", nullptr, "Câmara de Recebimento"},
        {"7", "ATENÇÃO: O almoxarifado 7 não pertence a empresa 1, ou não pertence ao material 25001! Por favor, verifique! ",
         "Câmara de Recebimento"},
        {"4521", "Operação não permitida! Almoxarifado 4521 desativado para o Material 25001! Verifique o cadastro de Materiais!",
         "Câmara de Recebimento"},
    };
    nota(kNotaItemCompra, [&](D& d) {
        script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
            auto& t = static_cast<Item&>(f);
            digita(t, t.DBEdit1, QStringLiteral("25001"));
            EXPECT_EQ(t.MainTable->FieldByName("CODIGO_ALMOXARIFADO").AsString(), QStringLiteral("2501"));
            EXPECT_EQ(t.MainTable->FieldByName("NOME_ALMOXARIFADO").AsString(), QString::fromUtf8("Câmara de Recebimento"));
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.codigo);
                if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
                t.SetActiveControl(t.DBEdit11);
                t.DBEdit11->TypeText(QString::fromLatin1(c.codigo));
                t.SetActiveControl(t.DBEdit13);
                EXPECT_TRUE(script.Done());
                EXPECT_EQ(t.ActiveControl() == t.DBEdit11, c.mensagem != nullptr);
                EXPECT_EQ(t.MainTable->FieldByName("NOME_ALMOXARIFADO").AsString(), QString::fromUtf8(c.nome));
            }
            // F3 on the location: only the company's active one is listed, and the one chosen is named.
            std::vector<long long> listados;
            script.ExpectModal("F_PesquisaGlobal", [&listados](Form& p) {
                auto& g = static_cast<velmo::TF_PesquisaGlobal&>(p);
                for (g.Query->First(); !g.Query->Eof(); g.Query->Next()) listados.push_back(g.Query->Fields(1).AsInteger());
                g.Query->First();
                g.B_OK->Press();
            });
            t.SetActiveControl(t.DBEdit11);
            t.PressKey(Qt::Key_F3);
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(listados, std::vector<long long>{2501});
            EXPECT_EQ(t.MainTable->FieldByName("CODIGO_ALMOXARIFADO").AsString(), QStringLiteral("2501"));
            EXPECT_EQ(t.MainTable->FieldByName("NOME_ALMOXARIFADO").AsString(), QString::fromUtf8("Câmara de Recebimento"));
            script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
            t.B_Sair->Press();
        });
        d.b_add_item->Press();
    });
}

// Adding a distribution line checks the item's location against the note's physical reception:
// only the first received row counts, and it refuses only when it is the item's material
// received elsewhere; a location that passes goes on to the line dialog.
TEST_F(ItemNotaEntrada, TheLocationAgreesWithTheFirstReceivedMaterial) {
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1 WHERE id_categoria_nota_entrada = 2701");
    adminSql("INSERT INTO velmo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao, nota_entrada, serie, "
             "codigo_fornecedor) VALUES (31701, 1, 'N', DATE '2026-12-01', 2760, '1', 2501)");
    struct Caso {
        const char* nome;
        const char* recebidos;  // storage of each received row, in order
        bool aceito;
    } casos[] = {
        {"sem recepção", "", true},
        {"mesmo almoxarifado", "2501", true},
        {"outro almoxarifado", "4521", false},
        {"só a primeira conta", "2501,4521", true},
    };
    nota(kNotaItemCompra, [&](D& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            adminSql("DELETE FROM velmo_ven.item_recepcao_produto WHERE id_recepcao_produto = 31701");
            int n = 0;
            for (const QString& a : QString::fromLatin1(c.recebidos).split(',', Qt::SkipEmptyParts))
                adminSql("INSERT INTO velmo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, "
                         "codigo_almoxarifado) SELECT " + std::to_string(31701 + n++) + ", 31701, min(sequencial_produto), " + a.toStdString() +
                         " FROM velmo_ven.produto WHERE codigo_material = '25001'");
            modifica(d, 27601, [&](Item& t) {
                if (!c.aceito)
                    script.Expect("MessageDlg",
                                  QString::fromUtf8("O Almoxarifado: 2501 - Câmara de Recebimento está Divergente do Almoxarifado 4521 - Câmara fria 1 "
                                                    "Informado nos Itens da Nota: 2760 Série: 1 Emitida Dia: "),
                                  int(mrOk));
                else
                    script.Expect("MessageDlg", QString::fromUtf8("Tela não disponível nesta versão."), int(mrOk));
                EXPECT_TRUE(testes::clicaAba(t.tsDistribuicao));
                t.b_add_obj_custo_empenho->Press();
                EXPECT_TRUE(script.Done());
                EXPECT_EQ(t.MainTable->FieldByName("CODIGO_ALMOXARIFADO").AsString(), QStringLiteral("2501"));
                EXPECT_EQ(t.cxGridDistribuicao->ViewRowCount(), 0);
                t.B_Sair->Press();
            });
        }
    });
}

// Adding a distribution line on an item whose location the material may no longer use stops at the
// location's refusal: the material edit takes the focus and "Aplicação Direta" is unticked.
TEST_F(ItemNotaEntrada, AddingALineStopsAtARefusedLocation) {
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1 WHERE id_categoria_nota_entrada = 2701; "
             "UPDATE velmo_mat.item_entrada SET aplicacao_direta = 1 WHERE sequencial_item_entrada = 27601; "
             "UPDATE velmo_mat.estoque SET ativo = 0 WHERE codigo_material = '25001' AND codigo_almoxarifado = 2501");
    nota(kNotaItemCompra, [&](D& d) {
        modifica(d, 27601, [&](Item& t) {
            ASSERT_TRUE(t.cbAplicacaoDireta->isChecked());
            script.Expect("MessageDlg",
                          QString::fromUtf8("Operação não permitida! Almoxarifado 2501 desativado para o Material 25001! Verifique o cadastro de Materiais!"),
                          int(mrOk));
            EXPECT_TRUE(testes::clicaAba(t.tsDistribuicao));
            t.b_add_obj_custo_empenho->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_FALSE(t.cbAplicacaoDireta->isChecked());
            EXPECT_EQ(t.MainTable->FieldByName("APLICACAO_DIRETA").AsInteger(), 0);
            EXPECT_EQ(t.ActiveControl(), t.DBEdit1);
            EXPECT_EQ(t.cxGridDistribuicao->ViewRowCount(), 0);
            script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
            t.B_Sair->Press();
        });
    });
}

// The tax fields follow the item's CSTs when the clerk leaves a tax edit: what is cleared and
// closed, what is recomputed, and the single-phase fuel ICMS by its formulas.
TEST_F(ItemNotaEntrada, TheTaxFieldsFollowTheCstsWhenAValueIsLeft) {
    struct Caso {
        const char* nome;
        const char* item;       // the stored item 27601, as the case has it
        const char* cabecalho;  // the note or its category, as the case has them
        const char* cst;        // the ICMS CST the clerk types first ("" none)
        const char* edit;       // then the edit typed and left, with its text
        const char* texto;
        const char* colunas;  // checked afterwards, with their values
        const char* valores;
        const char* fechados;  // edits that end closed ("" none)
    };
    // Single-phase with retention: quantity 1000, blend 27 %, ad rem 1.4 on both legs.
    const std::string p = "0.27", q = "1000";
    const std::string baseMono = "730";     // Q - Q * p, to 4 places
    const std::string valorMono = "1022";   // base * ad rem, to the cent
    const std::string retencao = "270";     // p * base / (1 - p), to the cent
    const std::string valorRetido = "378";  // retention base * ad rem, to the cent
    const std::string mono = baseMono + "|" + valorMono + "|" + retencao + "|" + valorRetido;
    const std::string monoItem = "codigo_situacao_tributaria = '015', quantidade_und = " + q + ", percentual_indice_mistura = " + p +
                                 " * 100, aliquota_icms = 1.4, adremicmsreten = 1.4";
    const Caso casos[] = {
        {"040 para 000 no mesmo passo", "codigo_situacao_tributaria = '040', aliquota_icms = 0, base_icms = 1000, valor_icms = 0", "", "000",
         "DBEdit4", "18", "ICMS|BASE_CALCULO_ICMS|VALOR_ICMS_NFE|VALOR_ICMS_DESTACADO_NFE", "18|1000|180|180", "Edt_ValorIcmsDestacadoNfe"},
        {"isenta em modo manual", "codigo_situacao_tributaria = '040', reducao_base_icms = 10", "", "", "DBEdit4", "12",
         "ICMS|REDUCAO_ICMS", "0|0", "DBEdit16"},
        {"regime especial com 090", "codigo_situacao_tributaria = '090'",
         "UPDATE velmo_mat.categoria_nota_entrada SET possui_regime_especial = 1 WHERE id_categoria_nota_entrada = 2701", "", "DBEdit4", "7",
         "ICMS", "7", "DBEdit16"},
        {"tributada sem tipo de redução", "reducao_base_icms = 10", "", "", "DBEdit4", "12", "REDUCAO_ICMS", "0", "DBEdit16"},
        {"retido sem formato", "formato_icms_st_retido = NULL", "", "", "DBEdit4", "12", "FORMATO_ICMS_ST_RETIDO", "",
         "DbEdtBaseCalculoSAproveitamentoICMSST|DbEdtAliquotaSAproveitamentoICMSST|DbEdtAliquotaRedSAproveitamentoICMSST|"
         "DbEdtValorSAproveitamentoICMSST"},
        {"PIS/COFINS não tributado", "situacao_pis = '70', percentual_pis = 1.65, percentual_cofins = 7.6, valor_pis = 0.99, valor_cofins = 4.56",
         "", "", "DBEdit4", "12", "ALIQUOTA_PERCENTUAL_PIS|VALOR_PIS_NFE|ALIQUOTA_PERCENTUAL_COFINS|VALOR_COFINS_NFE",
         "0|0|0|0", ""},
        {"PIS/COFINS tributado", "situacao_pis = '50', base_pis = 60, base_cofins = 60", "", "", "DBEdit53", "1,65",
         "VALOR_PIS_NFE", "0.99", ""},
        {"crédito CIAP", "aliquota_icms = 12, valor_icms = 7.20",
         "UPDATE velmo_mat.nota_entrada SET credito_ciap = 1 WHERE sequencial_nota_entrada = 2760", "", "DBEdit4", "18",
         "VALOR_ICMS_NFE", "7.2", ""},
        {"monofásico com retenção", monoItem.c_str(),
         "", "", "DBEdit4", "1,4", "BASE_CALCULO_ICMS|VALOR_ICMS_NFE|QBCMONORETEN|VICMSMONORETEN", mono.c_str(), ""},
        // 270 retained at an ad rem of 2.
        {"monofásico, outro ad rem retido", monoItem.c_str(), "", "", "BEdt_adRemICMSReten", "2", "QBCMONORETEN|VICMSMONORETEN", "270|540", ""},
        // A taxed item's highlighted ICMS is its ICMS value, closed to typing.
        {"ICMS destacado", "", "", "", "DBEdit44", "9", "VALOR_ICMS_NFE|VALOR_ICMS_DESTACADO_NFE", "9|9", "Edt_ValorIcmsDestacadoNfe"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo_mat.categoria_nota_entrada SET possui_regime_especial = 0 WHERE id_categoria_nota_entrada = 2701; "
                 "UPDATE velmo_mat.nota_entrada SET credito_ciap = 0 WHERE sequencial_nota_entrada = 2760; "
                 "UPDATE velmo_mat.item_entrada SET codigo_situacao_tributaria = '000', aliquota_icms = 12, reducao_base_icms = 0, "
                 "base_icms = 60, valor_icms = 7.20, situacao_pis = '70', formato_icms_st_retido = NULL, quantidade_und = 1.5, "
                 "percentual_indice_mistura = 0, adremicmsreten = 0 WHERE sequencial_item_entrada = 27601");
        if (*c.item) adminSql(std::string("UPDATE velmo_mat.item_entrada SET ") + c.item + " WHERE sequencial_item_entrada = 27601");
        if (*c.cabecalho) adminSql(c.cabecalho);
        nota(kNotaItemCompra, [&](D& d) {
            modifica(d, 27601, [&](Item& t) {
                // From field to field as the clerk tabs: the CST, then the edit, then the notes.
                if (*c.cst) {
                    t.SetActiveControl(t.DBEdit20);
                    t.DBEdit20->TypeText(QString::fromLatin1(c.cst));
                }
                auto* e = t.findChild<DBEdit*>(QString::fromLatin1(c.edit));
                t.SetActiveControl(e);
                e->TypeText(QString::fromUtf8(c.texto));
                t.SetActiveControl(t.DBMemoDetalhes);
                QStringList v;
                for (const QString& col : QString::fromLatin1(c.colunas).split('|')) {
                    const auto& f = t.MainTable->FieldByName(col);
                    v << (f.IsNull() ? QString() : f.AsDecimal().normalized().toString());
                }
                EXPECT_EQ(v.join('|').toStdString(), c.valores);
                for (const QString& e : QString::fromLatin1(c.fechados).split('|', Qt::SkipEmptyParts)) {
                    auto* w = t.findChild<QWidget*>(e);
                    ASSERT_TRUE(w) << e.toStdString();
                    EXPECT_FALSE(w->isEnabled()) << e.toStdString();
                }
                // Left without storing.
                t.MainTable->Cancel();
                t.B_Sair->Press();
            });
        });
    }
}

// A stored item keeps the kind of ICMS taxation it opened with: leaving the CST typed into or out
// of single-phase taxation is refused with its message and the CST edit keeps the focus.
TEST_F(ItemNotaEntrada, AStoredItemKeepsItsSinglePhaseTaxation) {
    const struct {
        const char* nome;
        const char* guardada;
        const char* digitada;
        const char* mensagem;
    } casos[] = {
        {"sai do monofásico", "015", "000",
         "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não pode ser modificada para "
         "outra que não seja do mesmo tipo!"},
        {"entra no monofásico", "000", "061",
         "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e não pode ser modificada "
         "para uma que seja do tipo Monofásico. A alteração deve ser feita para uma situação tributária do mesmo tipo."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo_mat.item_entrada SET codigo_situacao_tributaria = '") + c.guardada +
                 "' WHERE sequencial_item_entrada = 27601");
        nota(kNotaItemCompra, [&](D& d) {
            modifica(d, 27601, [&](Item& t) {
                t.SetActiveControl(t.DBEdit20);
                t.DBEdit20->TypeText(QString::fromLatin1(c.digitada));
                script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
                t.SetActiveControl(t.DBMemoDetalhes);
                EXPECT_TRUE(script.Done());
                EXPECT_EQ(t.ActiveControl(), t.DBEdit20);
                // The clerk puts the stored CST back, which is let through, and leaves without storing.
                t.DBEdit20->TypeText(QString::fromLatin1(c.guardada));
                t.SetActiveControl(t.DBMemoDetalhes);
                EXPECT_EQ(t.ActiveControl(), t.DBMemoDetalhes);
                script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
                t.B_Sair->Press();
                EXPECT_TRUE(script.Done());
            });
        });
    }
}

// The purchase quantity in tons of 1,000 kg: another quantity gives the stock quantity and locks
// the released ICMS value again; leaving it unchanged keeps the release.
TEST_F(ItemNotaEntrada, ThePurchaseQuantityGivesTheStockQuantityAndLocksTheReleases) {
    // The item as stored with 10 bought and its ICMS value typed by hand.
    adminSql("UPDATE velmo_mat.item_entrada SET quantidade_conversao = 10, liberado_valor_icms_nfe = 1 WHERE sequencial_item_entrada = 27601");
    nota(kNotaItemCompra, [&](D& d) {
        modifica(d, 27601, [&](Item& t) {
            auto* liberado = t.findChild<DBCheckBox*>("chkLiberadoICMS");
            ASSERT_TRUE(liberado);
            ASSERT_TRUE(liberado->isChecked());
            // The clerk picks the ton as purchase unit: same quantity, the stock in kilograms.
            t.SetActiveControl(t.DBLookupComboBoxUnidade);
            ASSERT_TRUE(t.DBLookupComboBoxUnidade->ChooseKey(QStringLiteral("TN")));
            t.SetActiveControl(t.DBEdit3);
            EXPECT_EQ(t.MainTable->FieldByName("QUANTIDADE_UND").AsDecimal().normalized().toString(), QStringLiteral("10000"));
            // Entered and left as it was: the release stays.
            t.SetActiveControl(t.DBEdit13);
            t.SetActiveControl(t.DBEdit3);
            EXPECT_TRUE(liberado->isChecked());
            digita(t, t.DBEdit13, QStringLiteral("12"));
            EXPECT_EQ(t.MainTable->FieldByName("QUANTIDADE_UND").AsDecimal().normalized().toString(), QStringLiteral("12000"));
            EXPECT_FALSE(liberado->isChecked());
            EXPECT_EQ(t.MainTable->FieldByName("LIBERADO_VALOR_ICMS_NFE1").AsInteger(), 0);
            script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
            t.B_Sair->Press();
        });
    });
}

// The material lookup lists the supplier's own codes and a blocked material in red; the chosen
// material is entered as if typed, and the grid's colouring goes with the lookup.
TEST_F(ItemNotaEntrada, TheMaterialLookupShowsBlockedMaterialsInRedAndEntersTheChosenOne) {
    nota(kNotaItemCompra, [&](D& d) {
        script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
            auto& t = static_cast<Item&>(f);
            velmo::TF_PesquisaGlobal2* pesquisa = nullptr;
            script.ExpectModal("F_PesquisaGlobal2", [&](Form& p) {
                pesquisa = static_cast<velmo::TF_PesquisaGlobal2*>(&p);
                auto* g = pesquisa->DBGrid1;
                int bloqueado = -1, file = -1;
                for (int i = 0; i < pesquisa->Query->RecordCount(); ++i) {
                    const QString codigo = g->Value(i, QString::fromUtf8("Código")).toString();
                    if (codigo == QLatin1String("30111")) bloqueado = i;
                    if (codigo == QLatin1String("25001")) file = i;
                }
                ASSERT_GE(bloqueado, 0);
                ASSERT_GE(file, 0);
                EXPECT_EQ(g->CellStyle(bloqueado, 0).Text, std::optional<QColor>(QColor(255, 0, 0)));
                EXPECT_FALSE(g->CellStyle(file, 0).Text.has_value());
                EXPECT_EQ(g->Value(file, QString::fromUtf8("Código Fornecedor")).toString(), QStringLiteral("FCV-FILE"));
                ASSERT_TRUE(pesquisa->Query->Locate(QString::fromUtf8("Código"), QStringLiteral("25001")));
                pesquisa->B_OK->Press();
            });
            t.b_material->Press();
            EXPECT_TRUE(script.Done());
            ASSERT_TRUE(pesquisa);
            EXPECT_FALSE(bool(pesquisa->DBGrid1->OnCellStyle));
            EXPECT_EQ(t.MainTable->FieldByName("CODIGO_MATERIAL").AsString(), QStringLiteral("25001"));
            EXPECT_EQ(t.MainTable->FieldByName("NOME_MATERIAL").AsString(), QStringLiteral("FILE MIGNON"));
            script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
            t.B_Sair->Press();
        });
        d.b_add_item->Press();
    });
}

// The company's automatic cost discount for a new item: its percentage, none for a product of
// PIS/COFINS substitution, nothing with the discount off.
TEST_F(ItemNotaEntrada, ANewItemTakesTheCompanysAutomaticCostDiscount) {
    struct Caso {
        const char* nome;
        int automatico, substituicao;
        const char* desconto;
    } casos[] = {{"automático", 1, 0, "5"}, {"substituição", 1, 1, "0"}, {"desligado", 0, 0, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("INSERT INTO velmo_mat.parametro_materiais (codigo_empresa) SELECT 1 WHERE NOT EXISTS "
                 "(SELECT 1 FROM velmo_mat.parametro_materiais WHERE codigo_empresa = 1); "
                 "UPDATE velmo_mat.parametro_materiais SET desconto_automatico_custo = " + std::to_string(c.automatico) +
                 ", percentual_desconto_custo = 5 WHERE codigo_empresa = 1; "
                 "UPDATE velmo_ven.produto SET substituicao_pis_cofins = " + std::to_string(c.substituicao) + " WHERE codigo_material = '25001'");
        nota(kNotaItemCompra, [&](D& d) {
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
                auto& t = static_cast<Item&>(f);
                digita(t, t.DBEdit1, QStringLiteral("25001"));
                EXPECT_EQ(t.MainTable->FieldByName("PERCENTUAL_DESCONTO").AsDecimal().normalized().toString().toStdString() ==
                              std::string(c.desconto) ||
                              (!*c.desconto && t.MainTable->FieldByName("PERCENTUAL_DESCONTO").IsNull()),
                          true)
                    << t.MainTable->FieldByName("PERCENTUAL_DESCONTO").AsString().toStdString();
                script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
                t.B_Sair->Press();
            });
            d.b_add_item->Press();
        });
    }
}

// The storage-remittance note of a category that records remittance returns: a number that is
// no remittance of the supplier with the material is refused and leaves the item without one.
TEST_F(ItemNotaEntrada, ARemittanceNumberThatDoesNotExistIsRefused) {
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET realizar_apontamento_ret_rem = 1 WHERE id_categoria_nota_entrada = 2701");
    nota(kNotaItemCompra, [&](D& d) {
        modifica(d, 27601, [&](Item& t) {
            ASSERT_TRUE(t.pnNotaRemessa->isVisibleTo(&t));
            script.Expect("MessageDlg", QString::fromUtf8("Atenção! Nota Remessa não localizada. Por favor verifique."), int(mrOk));
            digita(t, t.edtNotaRemessa, QStringLiteral("999999"));
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(t.MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA").IsNull());
            script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
            t.B_Sair->Press();
        });
    });
}

// A new item opens with its material and warehouse free, the credit base and type its proposed
// CFOP allows, and the intermediary of an import hidden.
TEST_F(ItemNotaEntrada, ANewItemOpensItsMaterialWithTheProposedCfopsCredits) {
    adminSql("UPDATE velmo_fis.base_credito_cfop SET codigo_base_credito = '02' WHERE codigo_natureza_operacao = 1102 AND codigo_base_credito = '01'");
    nota(kNotaItemCompra, [&](D& d) {
        script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
            auto& t = static_cast<Item&>(f);
            EXPECT_EQ(t.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").AsDecimal().normalized().toString(), QStringLiteral("1102"));
            EXPECT_EQ(t.MainTable->FieldByName("CODIGO_BASE_CREDITO").AsString(), QStringLiteral("02"));
            EXPECT_EQ(t.MainTable->FieldByName("CODIGO_TIPO_CREDITO").AsString(), QStringLiteral("101"));
            EXPECT_TRUE(t.DBEdit1->isEnabled());
            EXPECT_FALSE(t.DBEdit1->isReadOnly());
            EXPECT_TRUE(t.b_material->isEnabled());
            EXPECT_TRUE(t.DBEdit11->isEnabled());
            EXPECT_TRUE(t.DBIntermediador->isHidden());
            script.Expect("MessageDlg", QString::fromUtf8(kPerguntaItem), int(mrNo));
            t.B_Sair->Press();
        });
        d.b_add_item->Press();
    });
}
