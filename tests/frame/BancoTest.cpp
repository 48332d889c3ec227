// The bank register driven offscreen: a new bank's defaults and remittance floor, the code
// lookup, the approval lock, the ISPB edit, the financial products written at once, the cheque
// dialogs and the statement texts with their history codes.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "fixtures/Aba.h"
#include "fixtures/LayoutCheck.h"
#include "fixtures/Parametros.h"
#include "frame/CadastroBancoTeste.h"
#include "frame/U_Banco.h"
#include "frame/U_Banco_Detalhe_Cheque.h"
#include "frame/U_Banco_Detalhe_Extrato_Bancario.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using namespace velmo;

namespace banco_teste {

class CadastroBanco : public cadastro_banco::BibliotecaCadastro {
protected:
    // The screens commit what they save: each test rewrites its banks 960 to 969.
    void SetUp() override {
        iniciaBiblioteca();
        limpa();
        db().exec("INSERT INTO velmo_fin.banco (codigo_banco, nome, home_page) VALUES (961, 'BANCO LIVRE', 'www.livre.com.br'), "
                  "(962, 'BANCO HOMOLOGADO', NULL), (963, 'BANCO CORRESPONDENTE', NULL), (964, 'BANCO DA CONTA', NULL)");
        db().exec("INSERT INTO velmo_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia) VALUES "
                  "(9620, 962, '1'), (9630, 963, '1'), (9640, 964, '1')");
        // 962's account is approved; 964's account, approved, names 963's as its correspondent.
        db().exec("INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, sequencial_agencia) VALUES "
                  "(9620, '9620', 9620), (9630, '9630', 9630)");
        db().exec("INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, sequencial_agencia, "
                  "seq_conta_correspondente) VALUES (9640, '9640', 9640, 9630)");
        db().exec("INSERT INTO velmo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES "
                  "(1, 9620, 1), (1, 9640, 0)");
        db().exec("INSERT INTO velmo_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES "
                  "(9601, 'PRODUTO UM'), (9602, 'PRODUTO DOIS'), (9603, 'PRODUTO TRES') ON CONFLICT DO NOTHING");
        db().exec("INSERT INTO velmo_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco) "
                  "VALUES (nextval('velmo_fin.sq_banco_produto_financeiro'), 9601, 961)");
        db().exec("INSERT INTO velmo_fin.especie_movimento (codigo_especie_movimento, tipo) VALUES (9601, 'C'), (9602, 'D') "
                  "ON CONFLICT DO NOTHING");
        db().exec("INSERT INTO velmo_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento) VALUES "
                  "(9601, 'DEPOSITO', 9601), (9602, 'TARIFA', 9602) ON CONFLICT DO NOTHING");
        db().exec("INSERT INTO velmo_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco, "
                  "historico_correspondente, codigo_historico_bancario, codigo_historico_bancario_deb) VALUES "
                  "(nextval('velmo_fin.sq_histor_conciliacao_extrato'), 961, 'DEP DINHEIRO', 9601, 9602)");
    }
    void limpaDados() override { limpa(); }
    static void limpa() {
        db().exec("DELETE FROM velmo_fin.historico_conciliacao_extrato WHERE codigo_banco BETWEEN 960 AND 969");
        db().exec("DELETE FROM velmo_fin.banco_produto_financeiro WHERE codigo_banco BETWEEN 960 AND 969");
        db().exec("DELETE FROM velmo_fin.homologacao_boleto WHERE sequencial_conta_corrente BETWEEN 9600 AND 9699");
        db().exec("UPDATE velmo_fin.conta_corrente SET seq_conta_correspondente = NULL WHERE sequencial_conta_corrente BETWEEN 9600 AND 9699");
        db().exec("DELETE FROM velmo_fin.conta_corrente WHERE sequencial_conta_corrente BETWEEN 9600 AND 9699");
        db().exec("DELETE FROM velmo_fin.agencia WHERE sequencial_agencia BETWEEN 9600 AND 9699");
        db().exec("DELETE FROM velmo_fin.banco WHERE codigo_banco BETWEEN 960 AND 969");
    }
    static QVariant valor(const QString& coluna, int banco) {
        return db().scalar("SELECT CAST(" + coluna + " AS varchar) FROM velmo_fin.banco WHERE codigo_banco = :c", {{"c", banco}});
    }
    static int conta(const char* sql) { return db().scalar(QString::fromUtf8(sql)).toInt(); }
    TF_Banco* abre() {
        lista = Form::Create<TF_Banco>(nullptr);
        lista->MainTable->SetSql(lista->MainTable->SqlText() + "\nWHERE codigo_banco BETWEEN 960 AND 969");
        lista->Show();
        return lista;
    }
    // Opens an existing bank for change and drives the record screen.
    void altera(int banco, std::function<void(TF_Banco_Detalhe&)> drive) {
        ASSERT_TRUE(lista->MainTable->Locate("CODIGO_BANCO", banco));
        script.ExpectModal("F_Banco_Detalhe", [drive](Form& f) { drive(static_cast<TF_Banco_Detalhe&>(f)); });
        lista->B_Altera->Press();
    }
    void novo(std::function<void(TF_Banco_Detalhe&)> drive) {
        script.ExpectModal("F_Banco_Detalhe", [drive](Form& f) { drive(static_cast<TF_Banco_Detalhe&>(f)); });
        lista->B_Novo->Press();
    }
    static void digita(TF_Banco_Detalhe& d, DBEdit* e, const QString& texto) {
        d.SetActiveControl(e);
        e->TypeText(texto);
    }
};

TEST_F(CadastroBanco, ANewBankShowsItsDefaultsAndStoresThem) {
    ScopedDialogScript s(script);
    abre();
    EXPECT_EQ(lista->windowTitle(), "Banco");
    EXPECT_EQ(lista->DBGrid1->ViewRowCount(), 4);
    EXPECT_EQ(lista->DBGrid1->ViewText(0, "HOME_PAGE"), "www.livre.com.br");
    novo([&](TF_Banco_Detalhe& d) {
        EXPECT_EQ(d.windowTitle(), "Detalhes do Banco");
        EXPECT_EQ(d.ActiveControl(), d.DBEdit1);
        EXPECT_EQ(d.DBComboBox_Leiaute->currentText(), "CNAB 240");
        EXPECT_EQ(d.DBEdit_NumeroInicialRemessa->text(), "1");
        EXPECT_FALSE(d.DBEdit1->ReadOnly());
        EXPECT_FALSE(d.DBCheckBox1->Checked());
        EXPECT_EQ(d.DBEdit_QuantidadeLinhas->text(), "0");
        digita(d, d.DBEdit1, "965");
        digita(d, d.DBEdit2, "BANCO NOVO");
        d.B_Grava->Press();
    });
    const struct {
        const char* coluna;
        QVariant esperado;
    } casos[] = {
        {"leiaute_pagfor", "CNAB 240"}, {"numero_inicial_remessa_pagfor", "1"}, {"tipo_numeracao_boleto", "B"},
        {"numero_documento_boleto", "T"}, {"ano_quantidade_casas", "4"}, {"descricao_vencimento", "BOM PARA "},
        {"banco_correspondente", "0"}, {"impressao_oitavos", "0"}, {"quantidade_linhas", "0"}, {"largura", "0"},
        {"quantidade_cheques", "0"}, {"linha_valor", "0"}, {"coluna_extenso2", "0"}, {"linha_ano", "0"},
        {"coluna_ano_cheque2", "0"}, {"coluna_data_cheque3", "0"}, {"linha_vencimento", QVariant()},
        {"coluna_vencimento", QVariant()}, {"nome", "BANCO NOVO"},
    };
    for (const auto& c : casos) EXPECT_EQ(valor(c.coluna, 965), c.esperado) << c.coluna;
    EXPECT_EQ(lista->DBGrid1->ViewRowCount(), 5);
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(CadastroBanco, TheFirstRemittanceNumberIsNeverStoredBelowOne) {
    ScopedDialogScript s(script);
    abre();
    const struct {
        const char* digitado;
        const char* gravado;
    } casos[] = {{"", "1"}, {"0", "1"}, {"-3", "1"}, {"7", "7"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        altera(961, [&](TF_Banco_Detalhe& d) {
            digita(d, d.DBEdit_NumeroInicialRemessa, c.digitado);
            d.B_Grava->Press();
        });
        EXPECT_EQ(valor("numero_inicial_remessa_pagfor", 961), c.gravado);
    }
}

TEST_F(CadastroBanco, LeavingTheCodeFillsNameAndWebAddressOfThatBankOrEmptiesThem) {
    ScopedDialogScript s(script);
    abre();
    novo([&](TF_Banco_Detalhe& d) {
        digita(d, d.DBEdit1, "961");
        d.SetActiveControl(d.DBEdit3);
        EXPECT_EQ(d.DBEdit2->text(), "BANCO LIVRE");
        EXPECT_EQ(d.DBEdit3->text(), "www.livre.com.br");
        digita(d, d.DBEdit1, "969");
        d.SetActiveControl(d.DBEdit2);
        EXPECT_EQ(d.DBEdit2->text(), "");
        EXPECT_EQ(d.DBEdit3->text(), "");
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
        d.B_Sair->Press();
    });
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_fin.banco WHERE codigo_banco = 969"), 0);
}

TEST_F(CadastroBanco, AnApprovedBankOrTheCorrespondentOfAnApprovedAccountOpensLocked) {
    ScopedDialogScript s(script);
    abre();
    const struct {
        int banco;
        bool travado;
    } casos[] = {{962, true}, {963, true}, {961, false}, {964, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.banco);
        altera(c.banco, [&](TF_Banco_Detalhe& d) {
            EXPECT_EQ(d.DBEdit1->ReadOnly(), c.travado);
            EXPECT_EQ(d.DBEdit2->ReadOnly(), c.travado);
            EXPECT_EQ(d.DBCheckBox1->isEnabled(), !c.travado);
            EXPECT_EQ(ColorOf(d.DBEdit1), c.travado ? clMenu() : clWindow());
            d.B_Sair->Press();
        });
    }
    // Opened for a new bank after a locked one: never locked.
    ASSERT_TRUE(lista->MainTable->Locate("CODIGO_BANCO", 962));
    novo([&](TF_Banco_Detalhe& d) {
        EXPECT_FALSE(d.DBEdit1->ReadOnly());
        EXPECT_FALSE(d.DBEdit2->ReadOnly());
        EXPECT_TRUE(d.DBCheckBox1->isEnabled());
        // A new bank holds its defaults: leaving asks.
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
        d.B_Sair->Press();
    });
}

TEST_F(CadastroBanco, TheIspbFieldTakesNoLetterAndNoNinthDigit) {
    ScopedDialogScript s(script);
    abre();
    altera(961, [&](TF_Banco_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabPagamentoEletronico));
        ASSERT_TRUE(d.SetActiveControl(d.edtCodigoISPB));
        const QString teclas = QStringLiteral("1a2B3-45678 9");
        for (QChar c : teclas) d.PressKey(Qt::Key_unknown, Qt::NoModifier, QString(c));
        EXPECT_EQ(d.edtCodigoISPB->text(), "12345678");
        d.PressKey(Qt::Key_Backspace);
        EXPECT_EQ(d.edtCodigoISPB->text(), "1234567");
        d.B_Grava->Press();
    });
    EXPECT_EQ(valor("codigo_ispb", 961), "1234567");
}

TEST_F(CadastroBanco, ProductLinksAreWrittenAtOnceAndTheLookupListsOnlyUnlinkedProducts) {
    ScopedDialogScript s(script);
    abre();
    const char* links = "SELECT count(*) FROM velmo_fin.banco_produto_financeiro WHERE codigo_banco = 961";
    altera(961, [&](TF_Banco_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabProdutos));
        EXPECT_EQ(d.DBGrid2->ViewRowCount(), 1);
        EXPECT_EQ(d.DBGrid2->ViewText(0, "DESCRICAO"), "PRODUTO UM");
        digita(d, d.DBEdit2, "NOME DESCARTADO");
        QStringList listados;
        script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
            auto& p = static_cast<TF_PesquisaGlobal5&>(f);
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listados << p.Query->Fields(1).AsString();
            ASSERT_TRUE(p.Query->Locate("Código", 9603));
            p.B_OK->Press();
        });
        d.SpeedButton2->Press();
        EXPECT_FALSE(listados.contains("PRODUTO UM"));
        EXPECT_TRUE(listados.contains("PRODUTO DOIS"));
        EXPECT_TRUE(listados.contains("PRODUTO TRES"));
        EXPECT_EQ(conta(links), 2);
        EXPECT_EQ(d.DBGrid2->ViewRowCount(), 2);
        EXPECT_FALSE(db().inTransaction());
        // The bank's later change is dropped; the link stays.
        digita(d, d.DBEdit2, "OUTRO NOME");
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
        d.B_Sair->Press();
    });
    EXPECT_EQ(conta(links), 2);
    EXPECT_EQ(valor("nome", 961), "NOME DESCARTADO");  // saved before the lookup

    // A cancelled lookup adds nothing; a deleted link is gone at once and after reopening.
    altera(961, [&](TF_Banco_Detalhe& d) {
        script.ExpectModal("F_PesquisaGlobal5", [](Form& f) { static_cast<TF_PesquisaGlobal5&>(f).B_Cancela->Press(); });
        d.SpeedButton2->Press();
        EXPECT_EQ(d.DBGrid2->ViewRowCount(), 2);
        ASSERT_TRUE(d.Q_ProdutoFinanceiro->Locate("ID_PRODUTO_FINANCEIRO", 9601));
        script.Expect("MessageDlg", "Deseja excluir o registro ?", int(mrNo));
        d.SpeedButton4->Press();
        EXPECT_EQ(conta(links), 2);
        script.Expect("MessageDlg", "Deseja excluir o registro ?", int(mrYes));
        d.SpeedButton4->Press();
        EXPECT_EQ(conta(links), 1);
        d.B_Sair->Press();
    });
    altera(961, [&](TF_Banco_Detalhe& d) {
        ASSERT_EQ(d.DBGrid2->ViewRowCount(), 1);
        EXPECT_EQ(d.DBGrid2->ViewText(0, "DESCRICAO"), "PRODUTO TRES");
        d.B_Sair->Press();
    });
    EXPECT_EQ(script.shown[script.shown.size() - 2].icon, "confirmation");
}

TEST_F(CadastroBanco, EachChequeButtonOpensItsDialogAndSairKeepsTheLineBeingTyped) {
    ScopedDialogScript s(script);
    abre();
    const struct {
        const char* dialogo;
        const char* titulo;
        const char* campo;
        SpeedButton* TF_Banco_Detalhe::*botao;
        const char* legenda;
    } casos[] = {
        {"F_Detalhe_Banco_Cheque_Valores", "Detalhes do Valor...", "LINHA_VALOR", &TF_Banco_Detalhe::b_valor, "&R$ 1.234,78"},
        {"F_Detalhe_Banco_Cheque_Extenso", "Detalhes do Extenso 1...", "LINHA_EXTENSO1", &TF_Banco_Detalhe::b_extenso1,
         "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "},
        {"F_Detalhe_Banco_Cheque_Extenso2", "Detalhes do Extenso 2...", "LINHA_EXTENSO2", &TF_Banco_Detalhe::b_extenso2,
         "&Oito Centavos)*********************************************************************************"},
        {"F_Detalhe_Banco_Cheque_Nominal", "Detalhes do Nominal...", "LINHA_NOMINAL", &TF_Banco_Detalhe::b_nominal,
         "No&me da Empresa"},
        {"F_Detalhe_Banco_Cheque_Data", "Detalhes da Cidade e Data...", "LINHA_DATA", &TF_Banco_Detalhe::b_cidade,
         "C&idade, Dia de Mês "},
        {"F_Detalhe_Banco_Cheque_Ano", "Detalhes do Ano...", "LINHA_ANO", &TF_Banco_Detalhe::b_ano, "&Ano"},
        {"F_Detalhe_Banco_Cheque_Vencimento", "Detalhes Vencimento", "LINHA_VENCIMENTO", &TF_Banco_Detalhe::btVencimento,
         "&Vencimento"},
    };
    altera(961, [&](TF_Banco_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabCheque));
        int linha = 10;
        for (const auto& c : casos) {
            SCOPED_TRACE(c.dialogo);
            EXPECT_EQ((d.*c.botao)->text(), QString::fromUtf8(c.legenda));
            script.ExpectModal(c.dialogo, [&](Form& f) {
                auto& dlg = static_cast<TF_Detalhe_Banco_Cheque&>(f);
                EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.titulo));
                EXPECT_EQ(f.Owner(), &d);
                // The due date's dialog keeps the base show: the clerk clicks into the line.
                const bool vencimento = &f == F_Detalhe_Banco_Cheque_Vencimento.get();
                EXPECT_EQ(f.ActiveControl(), vencimento ? nullptr : dlg.DBEdit_Linha);
                if (vencimento) f.SetActiveControl(dlg.DBEdit_Linha);
                dlg.DBEdit_Linha->TypeText(QString::number(linha));
                dlg.B_Sair->Press();
            });
            (d.*c.botao)->Press();
            EXPECT_EQ(d.MainTable->FieldByName(QString::fromUtf8(c.campo)).AsInteger(), linha);
            ++linha;
        }
        EXPECT_FALSE(F_Detalhe_Banco_Cheque_Valores.Assigned());
        EXPECT_FALSE(F_Detalhe_Banco_Cheque_Vencimento.Assigned());
        // The year's digit counts.
        script.ExpectModal("F_Detalhe_Banco_Cheque_Ano", [&](Form& f) {
            auto& ano = static_cast<TF_Detalhe_Banco_Cheque_Ano&>(f);
            QStringList itens;
            for (int i = 0; i < ano.DBLookupComboBox1->count(); ++i) itens << ano.DBLookupComboBox1->itemText(i);
            EXPECT_EQ(itens, QStringList({"4 - AAAA", "2 - AA"}));
            ASSERT_TRUE(ano.DBLookupComboBox1->ChooseKey(2));
            ano.B_Sair->Press();
        });
        d.b_ano->Press();
        d.B_Grava->Press();
    });
    EXPECT_EQ(valor("linha_valor", 961), "10");
    EXPECT_EQ(valor("linha_vencimento", 961), "16");
    EXPECT_EQ(valor("ano_quantidade_casas", 961), "2");
}

TEST_F(CadastroBanco, AStatementTextNeedsItsDescriptionAndCreditAndDebitCodesOfTheirKind) {
    ScopedDialogScript s(script);
    abre();
    const char* textos = "SELECT count(*) FROM velmo_fin.historico_conciliacao_extrato WHERE codigo_banco = 961";
    altera(961, [&](TF_Banco_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabExtrato));
        ASSERT_EQ(d.DBGrid3->ViewRowCount(), 1);
        EXPECT_EQ(d.DBGrid3->ViewText(0, "DESC_HIST_CRE"), "DEPOSITO");
        EXPECT_EQ(d.DBGrid3->ViewText(0, "DESC_HIST_DEB"), "TARIFA");
        script.ExpectModal("F_Banco_Detalhe_Extrato_Bancario", [&](Form& f) {
            auto& e = static_cast<TF_Banco_Detalhe_Extrato_Bancario&>(f);
            EXPECT_EQ(f.windowTitle(), "Banco Extrato Bancário");
            EXPECT_EQ(f.ActiveControl(), e.DBEdit1);
            EXPECT_TRUE(e.DBCheckBox1->Checked());
            EXPECT_EQ(e.DBRadioGroup1->ItemIndex(), 0);
            EXPECT_EQ(e.DBRadioGroup1->Items().value(0), "Texto Exato");
            script.Expect("MessageDlg", "Campo descrição precisa ser preenchido.", int(mrOk));
            e.B_Grava->Press();
            EXPECT_EQ(f.ModalResult(), int(mrNone));
            EXPECT_EQ(script.shown.back().icon, "information");
            e.DBEdit1->TypeText("ted recebida");
            // A debit code in the credit field, then an unknown one: refused, the focus stays.
            ASSERT_TRUE(e.SetActiveControl(e.DBEdit2()));
            e.DBEdit2()->TypeText("9602");
            script.Expect("MessageDlg", "Histórico Bancário não é do tipo 'Crédito'.", int(mrOk));
            EXPECT_FALSE(e.SetActiveControl(e.DBEdit3()));
            EXPECT_EQ(e.ActiveControl(), e.DBEdit2());
            e.DBEdit2()->TypeText("9699");
            script.Expect("MessageDlg", "Histórico Bancário Inexistente.", int(mrOk));
            EXPECT_FALSE(e.SetActiveControl(e.DBEdit3()));
            e.DBEdit2()->TypeText("9601");
            ASSERT_TRUE(e.SetActiveControl(e.DBEdit3()));
            EXPECT_EQ(e.DBEdit_DescCredito->text(), "DEPOSITO");
            // Clearing the code empties its description.
            ASSERT_TRUE(e.SetActiveControl(e.DBEdit2()));
            e.DBEdit2()->TypeText("");
            ASSERT_TRUE(e.SetActiveControl(e.DBEdit3()));
            EXPECT_EQ(e.DBEdit_DescCredito->text(), "");
            EXPECT_TRUE(e.MainTable->FieldByName("DESC_HIST_CRE").IsNull());
            e.DBEdit3()->TypeText("9602");
            ASSERT_TRUE(e.SetActiveControl(e.DBEdit1));
            EXPECT_EQ(e.DBEdit_DescDebito->text(), "TARIFA");
            e.B_Grava->Press();
        });
        d.b_adiciona->Press();
        EXPECT_EQ(conta(textos), 2);
        EXPECT_EQ(d.DBGrid3->ViewRowCount(), 2);
        // The grid's menu keys: Ctrl+Delete asks to delete the current text.
        ASSERT_TRUE(d.SetActiveControl(d.DBGrid3));
        script.Expect("MessageDlg", "Deseja excluir registro?", int(mrNo));
        d.PressKey(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(conta(textos), 2);
        d.B_Sair->Press();
    });
    EXPECT_EQ(db().scalar("SELECT codigo_historico_bancario_deb || '/' || coalesce(CAST(codigo_historico_bancario AS varchar), '-') "
                          "|| '/' || atualiza_extrato || '/' || forma_busca_hist_bancario FROM velmo_fin.historico_conciliacao_extrato "
                          "WHERE historico_correspondente = 'TED RECEBIDA'")
                  .toString(),
              "9602/-/1/0");
}

TEST_F(CadastroBanco, TheListOpensThroughTheRegistryAndTheRecordShowsItsFiveTabs) {
    ScopedDialogScript s(script);
    RegistraBanco();
    QString foto;
    script.ExpectModal("F_Banco", [&](Form& f) {
        auto& l = static_cast<TF_Banco&>(f);
        EXPECT_TRUE(F_Banco.Assigned());
        EXPECT_GE(l.DBGrid1->ViewRowCount(), 4);
        ASSERT_TRUE(l.MainTable->Locate("CODIGO_BANCO", 961));
        script.ExpectModal("F_Banco_Detalhe", [&](Form& r) {
            auto& d = static_cast<TF_Banco_Detalhe&>(r);
            QStringList abas;
            for (int i = 0; i < d.PageControl1->count(); ++i) abas << d.PageControl1->tabText(i);
            EXPECT_EQ(abas, QStringList({"Pagamento Eletrônico", "Cheque", "Tipos de Códigos de Barra", "Extrato Bancário",
                                         "Produtos Financeiros"}));
            for (TabSheet* aba : d.PageControl1->Pages()) {
                ASSERT_TRUE(testes::clicaAba(aba));
                EXPECT_TRUE(layout::OkAt(d, QSize(860, 600))) << aba->Caption().toStdString();
                foto = layout::SavePicture(d, "banco_detalhe_" + aba->objectName() + ".png");
            }
            ASSERT_TRUE(testes::clicaAba(d.TabCheque));
            foto = layout::SavePicture(d, "banco_detalhe.png");
            d.B_Sair->Press();
        });
        l.B_Altera->Press();
        l.B_Sair->Press();
    });
    EXPECT_TRUE(ScreenRegistry::Open(telas::kBanco));
    EXPECT_FALSE(F_Banco.Assigned());
    EXPECT_FALSE(foto.isEmpty());
}

}  // namespace banco_teste
