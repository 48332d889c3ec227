// The asset page of a purchase item, as a clerk works it from the item screen: the demo asset
// item's units and CIAP instalments, a new asset item getting one asset per unit from its initial
// code (moved on when another item holds it), two sessions taking codes at once, "Gerar Parcelas"
// and the checks of the instalments at the store, an item delete that fails keeping the
// instalments, and the spread of the units over cost objects.
#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/TestDb.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/taxrules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

using namespace platform::ui;
using Item = purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;

namespace {

// Note 4090: item 40901, two freezers (assets 4090 and 4091) with 48 instalments of 10,50.
// Note 2761 of the same asset category: item 27611, one freezer without assets.
constexpr long long kNotaBens = 4090, kItemBens = 40901, kNotaAtivo = 2761;
const char kVerifique[] = "Por favor, verifique na aba CIAP dentro da aba Patrimônio!";
const char kParcelasDemo[] =
    "DELETE FROM velmo_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 40901; "
    "INSERT INTO velmo_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, numero_parcela, valor) "
    "SELECT 4090000 + g, 40901, g, 10.5 FROM generate_series(1, 48) g";

class BensItemNotaEntrada : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_bens_item_nota_");
        purchase::item::RegistraItemNotaEntrada();
        purchase::taxrules::RegistraRegrasImposto();
        adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL");
    }
    void TearDown() override {
        for (const char* n : {"TF_Nota_Entrada_Detalhe_Item_Novo", "TF_Nota_Entrada_Detalhe_Item_RegrasImposto"})
            ScreenRegistry::Unregister(QString::fromLatin1(n));
        TelaNotaEntrada::TearDown();
    }
    // "Modifica" on the item of the note, its asset page turned to, driven by `passos`.
    void paginaBens(long long nota, long long item, const std::function<void(Item&)>& passos) {
        detalhe(nota, [&](D& d) {
            ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", item));
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
                auto& t = static_cast<Item&>(f);
                ASSERT_TRUE(testes::clicaAba(t.tsPatrimonio));
                passos(t);
                if (t.isVisible()) {
                    // Asked only when something is left unsaved.
                    const QString pergunta = QStringLiteral("Dados alterados. Deseja gravar o registro?");
                    script.Expect("MessageDlg", pergunta, int(mrNo));
                    t.B_Sair->Press();
                    if (!script.steps.empty() && script.steps.back().textContains == pergunta) script.steps.pop_back();
                }
            });
            d.b_modifica_item->Press();
        });
    }
    // "Modifica" on the item of the note, the item screen driven by `passos`, then left.
    void editaItem(long long nota, long long item, const std::function<void(Item&)>& passos) {
        detalhe(nota, [&](D& d) {
            ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", item));
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
                auto& t = static_cast<Item&>(f);
                passos(t);
                if (t.isVisible()) {
                    const QString pergunta = QStringLiteral("Dados alterados. Deseja gravar o registro?");
                    script.Expect("MessageDlg", pergunta, int(mrNo));
                    t.B_Sair->Press();
                    if (!script.steps.empty() && script.steps.back().textContains == pergunta) script.steps.pop_back();
                }
            });
            d.b_modifica_item->Press();
        });
    }
    // A new item of two freezers at 100,00 typed, its asset page turned to (the item is stored
    // there for the page's grids) and the asset's description typed; its key, 0 when the page
    // would not open.
    static qint64 digitaFreezerNovo(Item& t) {
        digita(t, t.DBEdit1, QStringLiteral("27601"));
        digita(t, t.DBEdit11, QStringLiteral("2501"));
        digita(t, t.DBEdit13, QStringLiteral("2"));
        digita(t, t.DBEdit3, QStringLiteral("100"));
        for (const auto& [edit, texto] : {std::pair{"DBEdit4", "12"}, std::pair{"DBEdit38", "03"}})
            digita(t, t.findChild<DBEdit*>(QString::fromLatin1(edit)), QString::fromLatin1(texto));
        const qint64 chave = t.MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsInteger();
        if (!testes::clicaAba(t.tsPatrimonio)) return 0;
        digita(t, t.DBEdit21, QStringLiteral("FREEZER NOVO"));
        return chave;
    }
    static void digita(Item& t, QWidget* campo, const QString& texto) {
        t.SetActiveControl(campo);
        static_cast<DBEdit*>(campo)->TypeText(texto);
        t.SetActiveControl(t.DBEdit3);
    }
    std::string bens(long long item) {
        return valorSql("SELECT COALESCE(string_agg(codigo_bem || ' ' || COALESCE(descricao, ''), ',' ORDER BY codigo_bem), '') "
                        "FROM velmo_fis.bem WHERE sequencial_item_entrada = " + std::to_string(item));
    }
    std::string bensObjetos() {
        return valorSql("SELECT string_agg(codigo_bem || ' ' || codigo_objeto_custo, ',' ORDER BY codigo_bem) FROM velmo_fis.bem "
                        "WHERE sequencial_item_entrada = 40901");
    }
    std::string parcelas(long long item = kItemBens) {
        return valorSql("SELECT concat_ws('|', count(*), sum(valor), max(valor) FILTER (WHERE numero_parcela = 1), "
                        "max(valor) FILTER (WHERE numero_parcela = count_all)) FROM (SELECT *, count(*) OVER () AS count_all "
                        "FROM velmo_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = " + std::to_string(item) + ") x");
    }
};

}  // namespace

TEST_F(BensItemNotaEntrada, TheDemoAssetItemShowsItsTwoAssetsAndItsFortyEightInstalments) {
    const std::string entrada = valorSql("SELECT to_char(data_entrada, 'YYYY|FMMM') FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 4090");
    paginaBens(kNotaBens, kItemBens, [&](Item& t) {
        EXPECT_EQ(t.DBEdit21->text(), QStringLiteral("FREEZER HORIZONTAL 500 L"));
        EXPECT_EQ(t.findChild<DBEdit*>(QStringLiteral("DBText10"))->text(), QStringLiteral("Metalfrio"));
        ASSERT_TRUE(testes::clicaAba(t.tsSeriePlaca));
        ASSERT_EQ(t.dbgSeriePlaca->ViewRowCount(), 2);
        EXPECT_EQ(t.dbgSeriePlaca->ViewText(0, QStringLiteral("CODIGO_BEM")), QStringLiteral("4090"));
        EXPECT_EQ(t.dbgSeriePlaca->ViewText(1, QStringLiteral("NUMERO_SERIE")), QStringLiteral("MF-2026-0002"));
        ASSERT_TRUE(testes::clicaAba(t.tsCIAP));
        EXPECT_TRUE(t.cbGerarCIAP->isChecked());
        ASSERT_EQ(t.cxgCiap->ViewRowCount(), 48);
        EXPECT_EQ(t.cxgCiap->ViewText(0, QStringLiteral("ANO")) + QLatin1Char('|') + t.cxgCiap->ViewText(0, QStringLiteral("MES")),
                  QString::fromStdString(entrada));
        EXPECT_EQ(t.cxgCiap->ViewText(47, QStringLiteral("VALOR")), QStringLiteral("R$ 10,500"));
        EXPECT_EQ(t.cxgCiap->FooterText(QStringLiteral("VALOR")), QStringLiteral("504,000"));
        // A purchase credits in 48 instalments: the number is not the clerk's.
        EXPECT_FALSE(t.cbNumeroParcela->isVisible());
    });
}

// A new asset item stored with its initial code gets one asset per unit from that code; a code
// held by another company's item is moved to the next free one at the store; a code held by
// another item of the company is refused as it is left.
TEST_F(BensItemNotaEntrada, ANewAssetItemGetsOneAssetPerUnitFromItsInitialCode) {
    adminSql("UPDATE velmo_fis.bem SET codigo_empresa = 2 WHERE id_bem = 3740");
    struct Caso {
        const char* codigo;
        const char* recusa;
        const char* bens;
    } casos[] = {
        {"7001", nullptr, "7001 FREEZER NOVO,7002 FREEZER NOVO"},
        {"3740", nullptr, "4092 FREEZER NOVO,4093 FREEZER NOVO"},
        {"4091", "O Código do Bem informado já existe! Por favor verifique", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        qint64 chave = 0;
        detalhe(kNotaAtivo, [&](D& d) {
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
                auto& t = static_cast<Item&>(f);
                chave = digitaFreezerNovo(t);
                ASSERT_NE(chave, 0);
                if (c.recusa) {
                    script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
                    t.SetActiveControl(t.DBEdit34);
                    t.DBEdit34->TypeText(QString::fromLatin1(c.codigo));
                    t.SetActiveControl(t.DBEdit3);
                    EXPECT_TRUE(script.Done());
                    EXPECT_EQ(t.ActiveControl(), t.DBEdit34);
                    script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
                    t.B_Sair->Press();
                    return;
                }
                digita(t, t.DBEdit34, QString::fromLatin1(c.codigo));
                t.B_Grava->Press();
                EXPECT_FALSE(t.isVisible());
            });
            d.b_add_item->Press();
        });
        ASSERT_NE(chave, 0);
        EXPECT_EQ(bens(chave), c.bens);
        if (!c.recusa) {
            EXPECT_EQ(valorSql("SELECT codigo_bem_inicial FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = " + std::to_string(chave)),
                      std::string(c.bens, 4));
            EXPECT_EQ(valorSql("SELECT count(id_bem) FROM velmo_mat.item_entrada_bem WHERE sequencial_item_entrada = " + std::to_string(chave)), "2");
            adminSql("DELETE FROM velmo_fis.bem WHERE sequencial_item_entrada = " + std::to_string(chave));
        }
    }
}

// A new asset item's assets come with the store that writes it: a store refused by a later
// check (the warehouse deactivated meanwhile) leaves none, the next one makes them once.
TEST_F(BensItemNotaEntrada, ANewAssetItemGetsItsAssetsOnlyWhenStored) {
    qint64 chave = 0;
    detalhe(kNotaAtivo, [&](D& d) {
        script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
            auto& t = static_cast<Item&>(f);
            chave = digitaFreezerNovo(t);
            ASSERT_NE(chave, 0);
            adminSql("INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES ('27601', 2501, 0) "
                     "ON CONFLICT (codigo_material, codigo_almoxarifado) DO UPDATE SET ativo = 0");
            script.Expect("MessageDlg",
                          QString::fromUtf8("Operação não permitida! Almoxarifado 2501 desativado para o Material 27601! Verifique o cadastro de Materiais!"),
                          int(mrOk));
            t.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(t.isVisible());
            EXPECT_EQ(bens(chave), "");
            adminSql("UPDATE velmo_mat.estoque SET ativo = 1 WHERE codigo_material = '27601' AND codigo_almoxarifado = 2501");
            t.B_Grava->Press();
            EXPECT_FALSE(t.isVisible());
        });
        d.b_add_item->Press();
    });
    ASSERT_NE(chave, 0);
    EXPECT_EQ(bens(chave), "4092 FREEZER NOVO,4093 FREEZER NOVO");
}

// Two sessions creating assets from the same free code at once: the second waits for the first
// and takes the codes after its.
TEST_F(BensItemNotaEntrada, TwoSessionsCreatingAssetsAtOnceGetDistinctCodes) {
    const auto conecta = [this] {
        PGconn* c = PQconnectdb(sessaoClone.c_str());
        EXPECT_EQ(PQstatus(c), CONNECTION_OK);
        return c;
    };
    PGconn* a = conecta();
    PGconn* b = conecta();
    const auto inclui = [](PGconn* c, long long item) {
        const std::string sql = "SELECT velmo_mat.pkg_item_entrada__incluir_bem(2761, 2, " + std::to_string(item) +
                                ", 'BEM', NULL, NULL, NULL, NULL, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '8001', NULL, NULL, "
                                "NULL, NULL, NULL, NULL, NULL, NULL)";
        PGresult* r = PQexec(c, sql.c_str());
        const std::string v = PQresultStatus(r) == PGRES_TUPLES_OK ? PQgetvalue(r, 0, 0) : PQresultErrorMessage(r);
        PQclear(r);
        return v;
    };
    PQclear(PQexec(a, "BEGIN"));
    EXPECT_EQ(inclui(a, 27611), "8001");
    std::string segundo;
    std::atomic<bool> pronto{false};
    std::thread outra([&] {
        PQclear(PQexec(b, "BEGIN"));
        segundo = inclui(b, 27621);
        pronto = true;
        PQclear(PQexec(b, "COMMIT"));
    });
    // The other session is held until this one commits.
    EXPECT_TRUE(testdb::esperaBloqueio(PQbackendPID(b), PQbackendPID(a)));
    EXPECT_FALSE(pronto);
    PQclear(PQexec(a, "COMMIT"));
    outra.join();
    EXPECT_EQ(segundo, "8003");
    PQfinish(a);
    PQfinish(b);
    EXPECT_EQ(valorSql("SELECT string_agg(codigo_bem || '/' || sequencial_item_entrada, ',' ORDER BY codigo_bem) FROM velmo_fis.bem "
                       "WHERE sequencial_item_entrada IN (27611, 27621)"),
              "8001/27611,8002/27611,8003/27621,8004/27621");
}

// "Gerar Parcelas": the number and a positive credit are required; a purchase's credit goes in
// 48 instalments adding up to it, the residue on the last.
TEST_F(BensItemNotaEntrada, GeneratingTheInstalmentsNeedsANumberAndACreditAndAddsUpToTheCredit) {
    struct Caso {
        const char* modo;
        const char* credito;
        int numero;  // -1: left as the credit's exit puts it
        const char* original;
        const char* mensagem;
        const char* parcelas;
    } casos[] = {
        {"T", "0", 12, nullptr, "O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!", "48|504.0000|10.5000|10.5000"},
        {"T", "300", 0, nullptr, "O número de parcelas do CIAP deve ser informado. Por favor verifique!", "48|504.0000|10.5000|10.5000"},
        {"T", "300", 12, "600", nullptr, "12|300.0000|25.0000|25.0000"},
        // The item's own checks run on the store "Gerar Parcelas" makes: a transfer in fewer than
        // 48 instalments needs an original value above the credit (a refusal leaves it at 0), and
        // one at all.
        {"T", "90", 47, "90",
         "O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas é menor que 48. Por Favor Verifique!",
         "48|504.0000|10.5000|10.5000"},
        {"T", "90", 48, nullptr, nullptr, "48|90.0000|1.8750|1.8750"},
        {"T", "300", 12, nullptr, "Por Favor Informe o Valor Original do CIAP!", "48|504.0000|10.5000|10.5000"},
        {"A", "1000", -1, nullptr, nullptr, "48|1000.0000|20.8330|20.8490"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.credito + " " + std::to_string(c.numero));
        adminSql(std::string("UPDATE velmo_mat.categoria_nota_entrada SET operacao_controle_patrimonial = '") + c.modo +
                 "' WHERE id_categoria_nota_entrada = 2704");
        paginaBens(kNotaBens, kItemBens, [&](Item& t) {
            ASSERT_TRUE(testes::clicaAba(t.tsCIAP));
            EXPECT_EQ(t.cbNumeroParcela->isVisible(), std::string(c.modo) == "T");
            digita(t, t.DBValorCredito, QString::fromLatin1(c.credito));
            // The depreciation base is the unit cost less the credit once the credit changed.
            if (std::string(c.credito) == "1000")
                EXPECT_EQ(t.findChild<DBEdit*>(QStringLiteral("DBEditValorBaseDepreciacao"))->text(), QStringLiteral("3.200,00"));
            if (c.numero >= 0) {
                t.SetActiveControl(t.cbNumeroParcela);
                t.cbNumeroParcela->Choose(c.numero);
                t.SetActiveControl(t.DBEdit3);
            }
            // A transfer in fewer instalments credits part of a larger original value.
            if (c.original) digita(t, t.dbeValorOriginalCiap, QString::fromLatin1(c.original));
            if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            t.bGerarParcelas->Press();
            EXPECT_TRUE(script.Done());
            if (!c.mensagem) EXPECT_EQ(t.cxgCiap->ViewRowCount(), std::stoi(c.parcelas));
            if (c.original && c.mensagem) EXPECT_EQ(t.dbeValorOriginalCiap->text(), QStringLiteral("0,00"));
            // Leaving checks the instalments too: the clerk puts the stored credit back first.
            if (c.mensagem) {
                t.SetActiveControl(t.cbNumeroParcela);
                t.cbNumeroParcela->Choose(48);
                digita(t, t.DBValorCredito, QStringLiteral("504"));
            }
        });
        EXPECT_EQ(parcelas(), c.parcelas);
        adminSql(std::string(kParcelasDemo) + "; UPDATE velmo_mat.item_entrada SET valor_base_ciap_bem = 504, numero_parcela_ciap_bem = 48, valor_original_ciap_bem = 504 WHERE sequencial_item_entrada = 40901");
    }
}

// Storing the item checks its instalments: generated, as many as its number, adding up to its
// credit; a refusal keeps what was typed unstored.
TEST_F(BensItemNotaEntrada, StoringTheItemRefusesInstalmentsThatDoNotAgree) {
    struct Caso {
        const char* ajuste;
        const char* mensagem;
    } casos[] = {
        {"DELETE FROM velmo_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 40901", "As parcelas do CIAP não foram geradas. "},
        {"DELETE FROM velmo_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 40901 AND numero_parcela = 48",
         "A quantidade de parcelas do CIAP não confere com o número de parcelas informado. "},
        {"UPDATE velmo_mat.item_entrada_bem_ciap SET valor = 11 WHERE sequencial_item_entrada = 40901 AND numero_parcela = 1",
         "A Soma das parcelas do CIAP (R$ 504,50) não confere com o valor do Crédito (R$ 504,00). "},
        {"", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ajuste);
        if (*c.ajuste) adminSql(c.ajuste);
        paginaBens(kNotaBens, kItemBens, [&](Item& t) {
            digita(t, t.DBEdit21, QStringLiteral("FREEZER REVISADO"));
            if (c.mensagem) {
                const QString fim = std::string(c.mensagem).rfind("A Soma", 0) == 0
                                        ? QString::fromUtf8("Por favor, verifique os valores na aba CIAP dentro da aba Patrimônio!")
                                        : QString::fromUtf8(kVerifique);
                script.Expect("MessageDlg", QString::fromUtf8(c.mensagem) + QStringLiteral("\r\n") + fim, int(mrOk));
            }
            t.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(t.isVisible(), c.mensagem != nullptr);
            if (!c.mensagem) return;
            EXPECT_EQ(t.DBEdit21->text(), QStringLiteral("FREEZER REVISADO"));
            // Leaving checks them again: with the instalments made good the screen lets go.
            adminSql(kParcelasDemo);
        });
        EXPECT_EQ(valorSql("SELECT descricao_bem FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = 40901"),
                  c.mensagem ? "FREEZER HORIZONTAL 500 L" : "FREEZER REVISADO");
        // The stored item's asset of its initial code follows it.
        EXPECT_EQ(bens(kItemBens), c.mensagem ? "4090 FREEZER HORIZONTAL 500 L,4091 FREEZER HORIZONTAL 500 L"
                                              : "4090 FREEZER REVISADO,4091 FREEZER HORIZONTAL 500 L");
        adminSql(kParcelasDemo);
    }
}

// Deleting the note's items goes as one: when another item's delete fails, the asset item keeps
// its instalments.
TEST_F(BensItemNotaEntrada, AFailedDeleteOfTheItemsKeepsTheInstalments) {
    adminSql("INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, "
             "quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, valor_unitario_item, valor_unitario, valor_mercadoria, "
             "valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, utilizacao) "
             "SELECT 40902, 4090, '27601', 2501, 1, 1, 1, 'UN', 10, 10, 10, 10, 1551, '000', 'C';"
             "CREATE OR REPLACE FUNCTION velmo_mat.t_recusa_40902() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "IF OLD.sequencial_item_entrada = 40902 THEN RAISE EXCEPTION 'item preso'; END IF; RETURN OLD; END $$;"
             "CREATE TRIGGER recusa_40902 BEFORE DELETE ON velmo_mat.item_entrada FOR EACH ROW EXECUTE FUNCTION velmo_mat.t_recusa_40902()");
    detalhe(kNotaBens, [&](D& d) {
        auto& g = *d.view_ItensEntrada;
        for (int r = 0; r < g.ViewRowCount(); ++r) g.SetChecked(r, "SELECIONADO", true);
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir todos os registros selecionados?"), int(mrYes));
        QString erro;
        esperaErro(erro);
        d.b_exclui_item->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(erro.isEmpty());
    });
    EXPECT_EQ(parcelas(), "48|504.0000|10.5000|10.5000");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = 4090"), "2");
}

// The units spread over cost objects may not pass the purchase quantity: the row is written and
// the clerk told. Closing with a spread that differs from the quantity asks first (No keeps the
// screen open); then each row's cost object goes to its share of the assets, a row of 0 taking the rest.
TEST_F(BensItemNotaEntrada, TheSpreadOverCostObjectsIsWeighedAndGoesToTheAssetsAtClosing) {
    const char kPergunta[] =
        "A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a quantidade Compra do Item da Nota! "
        "Deseja continuar?";
    struct Caso {
        const char* segundaLinha;
        const char* quantidade;
        bool avisa;
        const char* objetos;
    } casos[] = {
        {"", "3", true, "4090 4091,4091 4091"},
        {"INSERT INTO velmo_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade) "
         "VALUES (4091, 40901, 4090, 0)",
         "1", false, "4090 4091,4091 4090"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quantidade);
        adminSql(std::string("DELETE FROM velmo_fis.localizacao_bem WHERE id_localizacao_bem = 4091; "
                             "UPDATE velmo_fis.localizacao_bem SET codigo_objeto_custo = 4091, quantidade = 2 WHERE id_localizacao_bem = 4090; "
                             "UPDATE velmo_fis.bem SET codigo_objeto_custo = 4090 WHERE sequencial_item_entrada = 40901; ") +
                 c.segundaLinha);
        paginaBens(kNotaBens, kItemBens, [&](Item& t) {
            ASSERT_TRUE(testes::clicaAba(t.tsLocalizacao));
            ASSERT_TRUE(testes::clicaAba(t.tsObjetoCusto));
            EXPECT_EQ(t.cxGrid1->ViewText(0, QStringLiteral("DESCRICAO")), QStringLiteral("Desossa"));
            if (c.avisa)
                script.Expect("MessageDlg", QString::fromUtf8("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! "),
                              int(mrOk));
            EXPECT_TRUE(t.cxGrid1->EditCell(0, QStringLiteral("QUANTIDADE"), QString::fromLatin1(c.quantidade)));
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(t.cxGrid1->FooterText(QStringLiteral("QUANTIDADE")), QString::fromLatin1(c.quantidade));
            script.Expect("MessageDlg", QString::fromUtf8(kPergunta), int(mrNo));
            t.B_Sair->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(t.isVisible());
            EXPECT_EQ(bensObjetos(), "4090 4090,4091 4090");
            script.Expect("MessageDlg", QString::fromUtf8(kPergunta), int(mrYes));
        });
        EXPECT_EQ(valorSql("SELECT quantidade FROM velmo_fis.localizacao_bem WHERE id_localizacao_bem = 4090"), std::string(c.quantidade) + ".000");
        EXPECT_EQ(bensObjetos(), c.objetos);
    }
}

// The asset page's exits as the clerk leaves each edit: the category's rate gives the useful life
// and locks both edits (a rate of 0 leaves them open and as they were), a typed rate of 0 a life
// of 0, the brand and the model of that brand their names (an unknown code none).
TEST_F(BensItemNotaEntrada, LeavingTheAssetEditsFillsWhatFollowsFromThem) {
    adminSql("UPDATE velmo_mat.item_entrada SET taxa_depreciacao_bem = 20, vida_util_bem = 5 WHERE sequencial_item_entrada = 40901");
    struct Caso {
        const char* edit;
        const char* texto;
        const char* colunas;   // the row's columns afterwards
        const char* esperado;
        bool travadas;         // rate and life edits locked
    } casos[] = {
        {"DBEdit22", "4090", "DESC_CATEGORIA TAXA_DEPRECIACAO_BEM VIDA_UTIL_BEM", "Máquinas e Equipamentos|10|10", true},
        {"DBEdit22", "4091", "DESC_CATEGORIA TAXA_DEPRECIACAO_BEM VIDA_UTIL_BEM", "Equipamentos de Informática|20|5", false},
        {"DBEdit31", "0", "TAXA_DEPRECIACAO_BEM VIDA_UTIL_BEM", "0|0", false},
        {"DBEdit31", "25", "TAXA_DEPRECIACAO_BEM VIDA_UTIL_BEM", "25|4", false},
        {"DBEdit25", "MET", "ID_MARCA_BEM DESC_MARCA_BEM", "4090|Metalfrio", false},
        {"DBEdit25", "XYZ", "ID_MARCA_BEM DESC_MARCA_BEM", "|", false},
        {"DBEdit24", "HF55", "ID_MODELO_BEM DESC_MODELO_BEM", "4090|HF55 500 L", false},
        {"DBEdit24", "HF99", "ID_MODELO_BEM DESC_MODELO_BEM", "|", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.texto);
        // The rate edit is open under a category that fixes no rate.
        adminSql(std::string("UPDATE velmo_mat.item_entrada SET id_categoria_bem = ") + (std::string(c.edit) == "DBEdit31" ? "4091" : "4090") +
                 " WHERE sequencial_item_entrada = 40901");
        paginaBens(kNotaBens, kItemBens, [&](Item& t) {
            if (std::string(c.edit) == "DBEdit31") ASSERT_TRUE(testes::clicaAba(t.tsDepreciacao));
            auto* e = t.findChild<DBEdit*>(QString::fromLatin1(c.edit));
            ASSERT_TRUE(e && e->isEnabled());
            digita(t, e, QString::fromUtf8(c.texto));
            QStringList valores;
            for (const QString& coluna : QString::fromLatin1(c.colunas).split(' ')) {
                const auto& f = t.MainTable->FieldByName(coluna);
                valores << (f.IsNull() ? QString() : coluna.startsWith(QLatin1String("DESC_")) ? f.AsString() : QString::number(f.AsDecimal().toDouble()));
            }
            EXPECT_EQ(valores.join('|'), QString::fromUtf8(c.esperado));
            if (std::string(c.edit) == "DBEdit22") {
                EXPECT_TRUE(t.tsDepreciacao->TabVisible());
                EXPECT_EQ(t.DBEdit31->isEnabled(), !c.travadas);
                EXPECT_EQ(t.DBEdit27->isEnabled(), !c.travadas);
            }
        });
    }
}

// The units' serials and plates are typed on their rows and written at once; a closed note's
// grid takes nothing.
TEST_F(BensItemNotaEntrada, TheSerialOfAUnitIsWrittenAtOnceAndAClosedNoteTakesNone) {
    for (const char* situacao : {"A", "F"}) {
        SCOPED_TRACE(situacao);
        adminSql(std::string("UPDATE velmo_mat.nota_entrada SET situacao = '") + situacao + "' WHERE sequencial_nota_entrada = 4090; "
                 "UPDATE velmo_mat.item_entrada_bem SET numero_serie = 'MF-2026-0002' WHERE id_item_entrada_bem = 4091");
        paginaBens(kNotaBens, kItemBens, [&](Item& t) {
            ASSERT_TRUE(testes::clicaAba(t.tsSeriePlaca));
            EXPECT_EQ(t.dbgSeriePlaca->EditCell(1, QStringLiteral("NUMERO_SERIE"), QStringLiteral("MF-TROCADO")), situacao[0] == 'A');
        });
        EXPECT_EQ(valorSql("SELECT numero_serie FROM velmo_mat.item_entrada_bem WHERE id_item_entrada_bem = 4091"),
                  situacao[0] == 'A' ? "MF-TROCADO" : "MF-2026-0002");
    }
}

// The checks before an item is stored, met as the clerk meets them on the item screen: what he
// types (or what was changed meanwhile) and "Grava"; a refusal keeps the screen and the typed
// value and writes nothing, the rest store the item.
TEST_F(BensItemNotaEntrada, TheChecksBeforeStoringRefuseWhatTheClerkTyped) {
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* digitado;  // "edit=text" typed in order, ";" apart; the last one is checked after a refusal
        const char* mensagem;  // null: stored
        const char* foco;      // the control the refusal brings forward
    } casos[] = {
        {"caixas zeradas", "UPDATE velmo_mat.categoria_nota_entrada SET utiliza_quantidade_caixa = 1 WHERE id_categoria_nota_entrada = 2701",
         "DBEdit19=0", "A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!", "DBEdit19"},
        {"caixas informadas", "UPDATE velmo_mat.categoria_nota_entrada SET utiliza_quantidade_caixa = 1 WHERE id_categoria_nota_entrada = 2701",
         "DBEdit19=5", nullptr, nullptr},
        {"almoxarifado desativado", "UPDATE velmo_mat.estoque SET ativo = 0 WHERE codigo_material = '25003' AND codigo_almoxarifado = 4521",
         "DBEdit13=40", "Operação não permitida! Almoxarifado 4521 desativado para o Material 25003! Verifique o cadastro de Materiais!",
         nullptr},
        {"nota de remessa", "UPDATE velmo_mat.categoria_nota_entrada SET realizar_apontamento_ret_rem = 1 WHERE id_categoria_nota_entrada = 2701",
         "DBEdit13=40",
         "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de Retorno por Nota de Remessa, portanto, "
         "torna-se obrigatório o preenchimento da Nota Remessa!",
         "DBEditNotaRemessa"},
        {"estoque sem quantidade", "UPDATE velmo_mat.categoria_nota_entrada SET estoque = 1 WHERE id_categoria_nota_entrada = 2701", "DBEdit13=0",
         "Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de conversão(Cadastro do Material) da "
         "unidade de medida informada!",
         "DBEdit13"},
    };
    const auto item = [this] {
        return valorSql("SELECT concat_ws('|', quantidade_conversao, quantidade_caixa) FROM velmo_mat.item_entrada "
                        "WHERE sequencial_item_entrada = 29905");
    };
    // The glove of note 2990 with the IPI CST the item screen's own tax checks ask for.
    adminSql("UPDATE velmo_mat.item_entrada SET situacao_ipi = '03' WHERE sequencial_item_entrada = 29905");
    adminSql("CREATE TABLE pg_temp_categoria AS SELECT * FROM velmo_mat.categoria_nota_entrada WHERE id_categoria_nota_entrada = 2701; "
             "CREATE TABLE pg_temp_item AS SELECT * FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = 29905");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo_mat.estoque SET ativo = 1 WHERE codigo_material = '25003'; "
                 "UPDATE velmo_mat.categoria_nota_entrada c SET utiliza_quantidade_caixa = t.utiliza_quantidade_caixa, "
                 "realizar_apontamento_ret_rem = t.realizar_apontamento_ret_rem, estoque = t.estoque FROM pg_temp_categoria t "
                 "WHERE c.id_categoria_nota_entrada = t.id_categoria_nota_entrada; "
                 "UPDATE velmo_mat.item_entrada i SET quantidade_conversao = t.quantidade_conversao, quantidade_caixa = t.quantidade_caixa "
                 "FROM pg_temp_item t WHERE i.sequencial_item_entrada = t.sequencial_item_entrada");
        if (*c.ajuste) adminSql(c.ajuste);
        const std::string antes = item();
        bool gravado = false;
        editaItem(2990, 29905, [&](Item& t) {
            DBEdit* e = nullptr;
            QString texto;
            for (const QString& par : QString::fromUtf8(c.digitado).split(';')) {
                e = t.findChild<DBEdit*>(par.section('=', 0, 0));
                texto = par.section('=', 1);
                ASSERT_TRUE(e && e->isVisible() && e->isEnabled()) << par.toStdString();
                digita(t, e, texto);
            }
            if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            t.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            gravado = !t.isVisible();
            if (!c.mensagem) return;
            EXPECT_EQ(e->text().remove('.').left(int(texto.size())), texto);
            EXPECT_EQ(t.MainTable->State(), platform::db::DataSetState::Edit);
            if (c.foco) EXPECT_EQ(t.ActiveControl() ? t.ActiveControl()->objectName() : QString(), QString::fromLatin1(c.foco));
        });
        EXPECT_EQ(gravado, c.mensagem == nullptr);
        if (c.mensagem) EXPECT_EQ(item(), antes);
        else EXPECT_NE(item(), antes);
    }
}

// F3 on an asset edit lists its register (the models of the item's brand only) and the row
// chosen goes in as if typed: its exit fills what follows from it.
TEST_F(BensItemNotaEntrada, TheLookupsOfTheAssetPageEnterTheChosenRow) {
    adminSql("INSERT INTO velmo_fis.marca_bem (id_marca_bem, codigo_marca_bem, descricao) VALUES (4091, 'GEL', 'Gelopar') ON CONFLICT DO NOTHING; "
             "INSERT INTO velmo_fis.modelo_bem (id_modelo_bem, id_marca_bem, codigo_modelo_bem, descricao) VALUES (4091, 4091, 'GHBS', 'GHBS 410') "
             "ON CONFLICT DO NOTHING");
    struct Caso {
        const char* edit;
        const char* coluna;  // of the list
        const char* escolha;
        const char* listados;  // the list's chosen column, in order
        const char* campo;
        const char* esperado;
    } casos[] = {
        {"DBEdit22", "Categoria", "4091", "4091,4090", "DESC_CATEGORIA", "Equipamentos de Informática"},
        {"DBEdit25", "Código", "GEL", "GEL,MET", "DESC_MARCA_BEM", "Gelopar"},
        {"DBEdit24", "Código", "HF55", "HF55", "DESC_MODELO_BEM", "HF55 500 L"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.edit);
        paginaBens(kNotaBens, kItemBens, [&](Item& t) {
            QStringList listados;
            script.ExpectModal("F_PesquisaGlobal2", [&](Form& f) {
                auto& p = static_cast<velmo::TF_PesquisaGlobal2&>(f);
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listados << p.Query->FieldByName(QString::fromUtf8(c.coluna)).AsString();
                ASSERT_TRUE(p.Query->Locate(QString::fromUtf8(c.coluna), QString::fromLatin1(c.escolha)));
                p.B_OK->Press();
            });
            t.SetActiveControl(t.findChild<DBEdit*>(QString::fromLatin1(c.edit)));
            t.PressKey(Qt::Key_F3);
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(listados.join(','), QString::fromLatin1(c.listados));
            EXPECT_EQ(t.MainTable->FieldByName(QString::fromLatin1(c.campo)).AsString(), QString::fromUtf8(c.esperado));
        });
    }
}
