// The freight bill detail on a clone of the demo, opened from the list as a clerk does: the
// numbering and series of a new bill and the unique number of its scope, the price, subtotal,
// totals and ICMS, the CFOP rule, the vehicle lock, the observations, a released bill, and the
// transported notes with their one-model rule, the own-note key and the bill saved before its
// first note.
#include <gtest/gtest.h>

#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "fixtures/Saida.h"
#include "billing/FaturamentoTeste.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "freight/FretesTeste.h"
#include "freight/U_Frete_CTRC_Nota.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_Fretes_CTRC_Detalhe.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"

using namespace platform::ui;
using freight::TF_Frete_CTRC_Nota;
using freight::TF_Fretes_CTRC;
using freight::TF_Fretes_CTRC_Detalhe;
using D = TF_Fretes_CTRC_Detalhe;

namespace {

// The demo's bills of the detail: three own NF-e, and one typed 1A note; both on price 9761
// (85.30 per tonne, toll 50.00) and cargo nature 1.
constexpr long long kTresNotas = 97601, kNota1A = 97602;

// Drives the real list and detail forms on a cloned database. The detail is modal, so a test
// passes its steps to detalhe, which queues them in the dialog script and then opens the form from
// the list. Every dialog a step causes has to be announced to the script before the action that
// shows it.
class FretesCtrcDetalhe : public billingtest::BibliotecaClonada {
protected:
    // The state rules of the CFOP test rest on these rows: parties 1 and 3 are in PR, 6 in SP, 8
    // in MG, and 2 has no state at all.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // Both companies' freight supplier, so that their freight parameters have their row; the
        // parties' states.
        adminSql("INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (9751, 21);"
                 "UPDATE velmo_ven.parametros SET fornecedor_frete = 9751, observacao_ctrc = 'CARGA SEGURADA PELO EMBARCADOR'"
                 " WHERE codigo_empresa IN (1, 2);"
                 "UPDATE velmo_ven.entidade SET uf = 'PR' WHERE id_entidade IN (1, 3);"
                 "UPDATE velmo_ven.entidade SET uf = 'SP' WHERE id_entidade = 6;"
                 "UPDATE velmo_ven.entidade SET uf = 'MG' WHERE id_entidade = 8;"
                 "UPDATE velmo_ven.entidade SET uf = NULL, codigo_cidade = NULL WHERE id_entidade = 2");
    }
    void TearDown() override {
        // The list goes before the base tears the fixture down, so no form outlives what the base
        // had set up.
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    // The text is a ready SQL assignment list. An open list is not refreshed, so tests that need
    // fresh data call abre afterwards.
    void parametros(const std::string& sets, int empresa = 1) {
        adminSql("UPDATE velmo_ven.parametros SET " + sets + " WHERE codigo_empresa = " + std::to_string(empresa));
    }
    // The list of today's pending bills of a company.
    void abre(int empresa = 1) {
        // Starting over with a new list makes it load what a test has just changed through
        // adminSql.
        if (lista) lista->Free();
        lista = Form::Create<TF_Fretes_CTRC>(nullptr);
        // Focus moves into each field before typing and out of it afterwards, because the forms
        // react when a control is left.
        lista->Show();
        // From yesterday, where the detail's demo bills are.
        lista->SetActiveControl(lista->DataInicial);
        lista->DataInicial->TypeText(hojeNoServidor().addDays(-1).toString("dd/MM/yyyy"));
        lista->SetActiveControl(lista->DataFinal);
        lista->SetActiveControl(lista->DBGrid1);
        if (empresa != 1) {
            lista->SetActiveControl(lista->DBLookupComboBox1);
            // A failed ASSERT ends just this function and the calling test goes on, so a wrong
            // company would also show in the checks that follow.
            ASSERT_TRUE(lista->DBLookupComboBox1->ChooseKey(empresa));
            lista->SetActiveControl(lista->DBGrid1);
        }
    }
    // The detail of a new bill (id 0) or of a stored one, driven by `passos`; what was not saved
    // is dropped when it closes.
    void detalhe(long long id, const std::function<void(D&)>& passos) {
        // A test that has prepared nothing special gets the list of company 1 here.
        if (!lista) abre();
        // This must be queued before the button is pressed: Press returns only after the modal
        // form has closed, and the steps run meanwhile. That is also why capturing by reference is
        // sound.
        script.ExpectModal("F_Fretes_CTRC_Detalhe", [&](Form& f) {
            auto& d = static_cast<D&>(f);
            passos(d);
            testes::saiSemGravar(script, d);
        });
        if (id) {
            // The row is found by its id, so the order of the list does not matter.
            ASSERT_TRUE(testes::clicaLinhaCom(lista->DBGrid1, *lista->Q_Fretes, QStringLiteral("ID_FRETE_CTRC"), id));
            lista->B_Altera->Press();
        } else {
            lista->B_Novo->Press();
        }
        // Fails if an announced dialog never appeared, including those queued by the steps.
        EXPECT_TRUE(script.Done());
    }
    // What a clerk types in a field; leaving it for a field without handlers.
    static void digita(D& d, QWidget* campo, const QString& texto) {
        // The focus stays in the field, so its exit handling has not run yet; a test can still
        // queue a dialog or look at the form before calling sai. The control passed in must be a
        // CustomEdit, since the cast is unchecked.
        d.SetActiveControl(campo);
        static_cast<CustomEdit*>(campo)->TypeText(texto);
    }
    static void sai(D& d) { d.SetActiveControl(d.DBEdit_Serie); }
    // Types and leaves at once, for fields whose exit handling needs no preparation.
    static void preenche(D& d, QWidget* campo, const QString& texto) {
        digita(d, campo, texto);
        sai(d);
    }
    // The amount of a column, exactly.
    static void confere(D& d, const char* coluna, const char* esperado) {
        // Decimals are compared by value, so "0" and "0.00" are equal, and no binary rounding can
        // hide a difference of one cent.
        EXPECT_TRUE(d.Campo(coluna).AsDecimal() == rtl::Decimal::fromString(QString::fromLatin1(esperado)))
            << coluna << " = " << d.Campo(coluna).AsNumericText().toStdString() << ", esperado " << esperado;
    }

    // QPointer turns null when the list is destroyed, so the checks before Free never see a
    // dangling pointer.
    QPointer<TF_Fretes_CTRC> lista;
};

}  // namespace

TEST_F(FretesCtrcDetalhe, ANewBillIsNumberedInItsScopeWithItsSeriesAndDefaults) {
    adminSql("UPDATE velmo_ven.parametros SET serie_cte = 'CT' WHERE codigo_empresa = 1;"
             "INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao)"
             " VALUES (97690, 3, 9000, '1', velmo.sysdate(), 'P'), (97691, 1, 77, 'CT', velmo.sysdate(), 'P');"
             "UPDATE velmo_ven.categoria_pedido SET serie = '7' WHERE sequencial_categoria_pedido ="
             " (SELECT min(sequencial_categoria_pedido) FROM velmo_ven.categoria_pedido)");
    // The highest number of company 1 is read after the inserts, so the expected value follows the
    // demo data instead of a fixed number.
    const std::string maiorEmpresa1 = valorSql("SELECT max(numero_ctrc) FROM velmo_pec.frete_ctrc WHERE codigo_empresa = 1");
    // With numbering per company, the next number is that company's highest plus 1, or 1 when it
    // has no bills. Shared numbering counts across companies: the 9000 of company 3 leads to 9001.
    // With utiliza_cte and ambiente both 1 the series is CT, where 77 leads to 78; ambiente 1
    // without utiliza_cte changes nothing. A category replaces the series but not the number.
    const struct {
        const char* caso;
        int empresa, controla, cte, ambiente;
        bool categoria;
        QString numero, serie;
    } casos[] = {
        {"própria da empresa", 1, 1, 0, 2, false, QString::number(std::stoll(maiorEmpresa1) + 1), "U"},
        {"própria sem fretes", 2, 1, 0, 2, false, "1", "U"},
        {"compartilhada", 1, 0, 0, 2, false, "9001", "U"},
        {"CT-e em produção", 1, 0, 1, 1, false, "78", "CT"},
        {"sem CT-e em produção", 1, 0, 0, 1, false, "9001", "U"},
        {"série da categoria", 1, 0, 0, 2, true, "9001", "7"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Both companies are written in every round, so no setting of the previous case survives,
        // and only the tested company gets its own numbering.
        for (int e : {1, 2})
            parametros("controla_ctrc_empresa = " + std::to_string(e == c.empresa ? c.controla : 0) + ", utiliza_cte = " +
                           std::to_string(c.cte) + ", identificacao_ambiente_cte = " + std::to_string(c.ambiente) +
                           ", categoria_frete_saida = " +
                           (c.categoria ? "(SELECT min(sequencial_categoria_pedido) FROM velmo_ven.categoria_pedido)" : "NULL"),
                       e);
        abre(c.empresa);
        // The bill is dropped when the detail closes, so no case uses up a number that the next
        // one expects.
        detalhe(0, [&](D& d) {
            EXPECT_EQ(d.Caption(), QStringLiteral("Detalhes Fretes"));
            EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheet_CTRC);
            EXPECT_EQ(d.DBEdit_NumeroCTRC->text(), c.numero);
            EXPECT_EQ(d.DBEdit_Serie->text(), c.serie);
            // The id is already assigned before anything is saved.
            EXPECT_FALSE(d.DBEdit_IdFrete->text().isEmpty());
            EXPECT_EQ(d.DBDateEdit_Emissao->Date(), rtl::Now().date());
            EXPECT_EQ(d.RG_QuemPaga->Items().value(d.RG_QuemPaga->ItemIndex()), QStringLiteral("Pago"));
            EXPECT_EQ(d.RG_TipoPreco->Items().value(d.RG_TipoPreco->ItemIndex()), QStringLiteral("Sebo"));
            // The form opens on the number, ready for a clerk to correct it.
            EXPECT_EQ(d.ActiveControl(), d.DBEdit_NumeroCTRC);
            // The plate shows under its mask and keeps only what was typed, as the vehicles keep it.
            preenche(d, d.DBEdit_Placa, QStringLiteral("QWE1R23"));
            EXPECT_EQ(d.DBEdit_Placa->displayText(), QStringLiteral("QWE 1R23"));
            EXPECT_EQ(d.Campo("PLACA").AsString(), QStringLiteral("QWE1R23"));
        });
    }
}

TEST_F(FretesCtrcDetalhe, TheTransportedGoodsShowTheirWeightAndVolumesInTheBrazilianFormat) {
    adminSql("UPDATE velmo_pec.frete_ctrc SET peso_fatura = 12400, qtde_volumes = 1250 WHERE id_frete_ctrc = " + std::to_string(kTresNotas));
    detalhe(kTresNotas, [&](D& d) {
        // The weight and volume fields sit on this page, so it is opened by a click first, as a
        // user would.
        ASSERT_TRUE(testes::clicaAba(d.TabSheet_NotaFiscal));
        // The weight has three decimals and the volumes none; the point separates thousands and
        // the comma the decimals.
        EXPECT_EQ(d.DBEdit_PesoFatura->text(), QStringLiteral("12.400,000"));
        EXPECT_EQ(d.DBEdit_Volumes->text(), QStringLiteral("1.250"));
        // Typed as a clerk types it, it reads back and shows again under the format.
        preenche(d, d.DBEdit_PesoFatura, QStringLiteral("15350,5"));
        // The typed comma becomes a real decimal: "15350,5" is stored as 15350.5 and shown again
        // as "15.350,500".
        EXPECT_EQ(d.Campo("PESO_FATURA").AsDecimal(), rtl::Decimal::fromString(QStringLiteral("15350.5")));
        EXPECT_EQ(d.DBEdit_PesoFatura->text(), QStringLiteral("15.350,500"));
    });
}

TEST_F(FretesCtrcDetalhe, TwoStationsWithTheSameNextNumberCannotBothSaveIt) {
    const std::string antes = valorSql("SELECT count(*) FROM velmo_pec.frete_ctrc");
    detalhe(0, [&](D& d) {
        auto& q = *d.MainTable;
        // The number was proposed when the detail opened; it is kept here so that the other
        // station can take exactly the same one.
        const QString numero = d.DBEdit_NumeroCTRC->text();
        fretestest::preencheFrete(q, hojeNoServidor());
        // Number and series are set after the general filling, so these values are the ones that
        // count for the clash.
        q.FieldByName("NUMERO_CTRC").SetAsString(numero);
        q.FieldByName("SERIE").SetAsString("U");
        // The other station saves the same number first.
        adminSql("INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao)"
                 " VALUES (97692, 1, " + numero.toStdString() + ", 'U', velmo.sysdate(), 'P')");
        // The text is copied out while the error form is open, because the check follows after the
        // form has closed.
        QString erro;
        script.ExpectModal("F_Erro", [&erro](Form& f) {
            erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
        d.B_Grava->Press();
        EXPECT_TRUE(erro.contains("Registro já cadastrado!")) << erro.toStdString();
        // The refused bill stays in edit, so the clerk can change the number without typing
        // everything again.
        EXPECT_TRUE(q.Editing());
    });
    // One bill more than before, namely the other station's; nothing of the refused one was
    // stored.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_pec.frete_ctrc"), std::to_string(std::stoll(antes) + 1));
}

TEST_F(FretesCtrcDetalhe, PriceSubtotalTotalsAndIcmsFollowWhatIsTyped) {
    // Typed in order: subtotal, toll, ICMS, aliquot; none: weight and price instead.
    const struct {
        const char* caso;
        int tomador;
        std::vector<const char*> digitados;
        const char *subtotal, *base, *icms, *total;
    } casos[] = {
        {"12.500 kg a 85,30", 1, {}, "1066.25", "1116.25", "0.00", "1116.25"},
        {"ICMS pago pelo tomador", 1, {"1000", "50", "120"}, "1000.00", "1050.00", "120.00", "1170.00"},
        {"ICMS não pago pelo tomador", 0, {"1000", "50", "120"}, "1000.00", "1050.00", "120.00", "1050.00"},
        {"alíquota 0,00 mantém o ICMS", 1, {"1000", "0", "120", "0"}, "1000.00", "1000.00", "120.00", "1120.00"},
        {"7% de 333,33", 1, {"333,33", "0", "0", "7"}, "333.33", "333.33", "23.33", "356.66"},
        {"meio centavo para o par", 0, {"250,50", "0", "0", "1"}, "250.50", "250.50", "2.50", "250.50"},
    };
    // 12.5 tonnes at 85.30 give 1066.25, and the toll of 50 makes the base 1116.25. ICMS of 120 on
    // a base of 1050 gives a total of 1170 when the customer pays it and 1050 when not. An aliquot
    // of 0 keeps the typed ICMS. 7% of 333.33 is 23.3331, so 23.33; 1% of 250.50 is 2.505, which
    // rounds to the even cent, 2.50.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        parametros("icms_pago_tomador = " + std::to_string(c.tomador));
        abre();
        detalhe(0, [&](D& d) {
            // An empty list of typed values selects the way through weight and price; the other
            // cases type the amounts directly.
            if (c.digitados.empty()) {
                // Weight and price: entering the subtotal computes it from the price per tonne.
                preenche(d, d.DBEdit_PesoFrete, "12.500");
                digita(d, d.DBEdit_PrecoFrete, "9761");
                sai(d);
                // sai asked for the series field, but leaving the price sends the focus on to the
                // subtotal, and entering that field triggers the calculation.
                EXPECT_EQ(d.ActiveControl(), d.DBEdit_Subtotal);
                EXPECT_EQ(d.Label_ValorTonelada->text(), QStringLiteral("85,30"));
                EXPECT_EQ(d.Label_DescricaoPreco->text(), QStringLiteral("CASCAVEL - CURITIBA"));
                EXPECT_EQ(d.DBEdit_Subtotal->text(), QStringLiteral("1.066,25"));
                // A new bill's first price exit leaves the toll alone.
                sai(d);
                confere(d, "VALOR_PEDAGIO", "0");
                // The toll is therefore typed by hand, and it brings the base from 1066.25 to
                // 1116.25.
                preenche(d, d.DBEdit_Pedagio, "50");
            } else {
                // Subtotal, toll, ICMS typed, then the aliquot left (when there is one).
                QWidget* campos[] = {d.DBEdit_Subtotal, d.DBEdit_Pedagio, d.DBEdit_ValorICMS, d.DBEdit_Aliquota};
                // The list may be shorter than the fields: with three values the aliquot is never
                // visited, which differs from typing 0 in it.
                for (size_t i = 0; i < c.digitados.size(); ++i) preenche(d, campos[i], QString::fromUtf8(c.digitados[i]));
            }
            // Moving to the total leaves the last typed field, so its calculation has run before
            // the amounts are compared.
            d.SetActiveControl(d.DBEdit_ValorTotal);
            confere(d, "VALOR_SUBTOTAL", c.subtotal);
            confere(d, "BASE_CALCULO", c.base);
            confere(d, "VALOR_ICMS", c.icms);
            confere(d, "VALOR_TOTAL", c.total);
        });
    }
}

TEST_F(FretesCtrcDetalhe, AnUnknownPriceIsEmptiedAndAStoredBillsPriceChangeCopiesTheToll) {
    // A new bill: unknown, then a price of its own kind, then a second price.
    detalhe(0, [&](D& d) {
        // Queued before the field is left, since the message appears during that exit.
        script.Expect("MessageDlg", "Código preço frete inválido", int(mrOk));
        digita(d, d.DBEdit_PrecoFrete, "9999");
        sai(d);
        // The focus returns to the price and the field is emptied, so an unknown code can't be
        // saved by accident.
        EXPECT_EQ(d.ActiveControl(), d.DBEdit_PrecoFrete);
        EXPECT_TRUE(d.Campo("ID_PRECO_FRETE").IsNull());
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
        preenche(d, d.DBEdit_PrecoFrete, "9763");
        EXPECT_EQ(d.RG_TipoPreco->ItemIndex(), 2);
        // The refused 9999 does not count as the first price: 9763 does and leaves the toll at 0,
        // while 9762, the second, brings its toll of 94.60.
        confere(d, "VALOR_PEDAGIO", "0");
        preenche(d, d.DBEdit_PrecoFrete, "9762");
        EXPECT_EQ(d.RG_TipoPreco->Items().value(d.RG_TipoPreco->ItemIndex()), QStringLiteral("Carne"));
        confere(d, "VALOR_PEDAGIO", "94.60");
    });
    // A stored bill: its price's exit ran while it opened, so the first change copies the toll.
    detalhe(kTresNotas, [&](D& d) {
        EXPECT_EQ(d.Label_ValorTonelada->text(), QStringLiteral("85,30"));
        // Running the price's exit while opening must not move the focus, which still starts on
        // the number.
        EXPECT_EQ(d.ActiveControl(), d.DBEdit_NumeroCTRC);
        confere(d, "VALOR_SUBTOTAL", "1066.25");
        preenche(d, d.DBEdit_PrecoFrete, "9762");
        confere(d, "VALOR_PEDAGIO", "94.60");
        // The subtotal is worked out again as well: 1066.25 at 85.30 means 12.5 tonnes, and
        // 1405.00 for the same weight is 112.40 per tonne.
        confere(d, "VALOR_SUBTOTAL", "1405.00");
    });
}

TEST_F(FretesCtrcDetalhe, TheCfopFollowsTheStatePairOfTheParties) {
    const struct {
        const char* caso;
        const char *remetente, *destinatario, *cfopAntes;
        const char* cfop;      // after the cargo nature's exit
        const char* mensagem;  // the refusal, or null
    } casos[] = {
        {"par com regra", "1", "6", "", "6353", nullptr},
        {"par sem regra", "1", "8", "5353", "5353", nullptr},
        {"remetente sem UF", "2", "6", "", "", "U.F. do Remetente inexistente ou não Informado!"},
    };
    // From PR to SP a rule exists and sets 6353. From PR to MG there is none, so the typed 5353
    // has to stay. Party 2 has no state, so the lookup is refused and the field remains empty.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        detalhe(0, [&](D& d) {
            preenche(d, d.DBEdit_Remetente, c.remetente);
            preenche(d, d.DBEdit_Destinatario, c.destinatario);
            // A value typed beforehand shows that a missing rule leaves the field alone rather
            // than clearing it.
            if (*c.cfopAntes) preenche(d, d.DBEdit_CFOP, c.cfopAntes);
            if (c.mensagem) script.Expect("ShowMessage", QString::fromUtf8(c.mensagem), int(mrOk));
            ASSERT_TRUE(testes::clicaAba(d.TabSheet_NotaFiscal));
            preenche(d, d.DBEdit_NaturezaCarga, "1");
            EXPECT_EQ(d.Campo("CODIGO_NATUREZA_OPERACAO").AsString(), QString::fromLatin1(c.cfop));
            EXPECT_EQ(d.Label_NaturezaCarga->text(), QStringLiteral("CARNE BOVINA RESFRIADA"));
            // The refusal also keeps the clerk on the cargo nature.
            if (c.mensagem) EXPECT_EQ(d.ActiveControl(), d.DBEdit_NaturezaCarga);
        });
    }
    // A stored bill: changed to another cargo nature the CFOP is set; changed back it is left.
    adminSql("UPDATE velmo_pec.frete_ctrc SET uf_destinatario = 'SP' WHERE id_frete_ctrc = 97601");
    // The list is opened again so that the detail starts from the state just written.
    abre();
    detalhe(kTresNotas, [&](D& d) {
        EXPECT_EQ(d.Label_UFRemet->text(), QStringLiteral("PR"));
        EXPECT_EQ(d.Campo("CODIGO_NATUREZA_OPERACAO").AsString(), QStringLiteral("5353"));
        ASSERT_TRUE(testes::clicaAba(d.TabSheet_NotaFiscal));
        // Nature 2 differs from the stored 1, so the pair PR and SP is looked up and 5353 becomes
        // 6353.
        preenche(d, d.DBEdit_NaturezaCarga, "2");
        EXPECT_EQ(d.Campo("CODIGO_NATUREZA_OPERACAO").AsString(), QStringLiteral("6353"));
        // The state is changed directly in the record, so a new lookup would work with another
        // pair. Returning to the stored nature 1 starts none, and 6353 stays.
        d.Campo("UF_DESTINATARIO").SetAsString("PR");
        preenche(d, d.DBEdit_NaturezaCarga, "1");
        EXPECT_EQ(d.Campo("CODIGO_NATUREZA_OPERACAO").AsString(), QStringLiteral("6353"));
        // An emptied cargo nature is refused.
        script.Expect("MessageDlg", "A Natureza da Carga é de preenchimento Obrigatório!", int(mrOk));
        digita(d, d.DBEdit_NaturezaCarga, "");
        sai(d);
        EXPECT_EQ(d.ActiveControl(), d.DBEdit_NaturezaCarga);
    });
}

TEST_F(FretesCtrcDetalhe, AFleetVehicleFillsAndLocksItsPlateFields) {
    detalhe(0, [&](D& d) {
        // These are the controls that a fleet vehicle takes over; the same list is checked before,
        // during and after the lock, so a field forgotten on release would be found.
        QWidget* travados[] = {d.DBEdit_Marca, d.DBEdit_Placa, d.DBEdit_UFPlaca, d.DBEdit_PlacaCarreta, d.B_UFPlaca};
        for (QWidget* w : travados) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        preenche(d, d.DBEdit_Veiculo, "1");
        // The focus skips the locked fields and lands on the plate's city, which stays open for
        // typing.
        EXPECT_EQ(d.ActiveControl(), d.DBEdit_CidadePlaca);
        EXPECT_EQ(d.DBEdit_Marca->text(), QStringLiteral("MERCEDES-BENZ D"));
        EXPECT_EQ(d.DBEdit_Placa->displayText(), QStringLiteral("AXB 3F21"));
        // The space belongs to the display mask; the record holds the seven characters alone.
        EXPECT_EQ(d.Campo("PLACA").AsString(), QStringLiteral("AXB3F21"));
        EXPECT_EQ(d.DBEdit_UFPlaca->text(), QStringLiteral("PR"));
        EXPECT_FALSE(d.DBEdit_DescricaoVeiculo->text().isEmpty());
        for (QWidget* w : travados) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(d.DBEdit_CidadePlaca->isEnabled());
        // A code outside the fleet register: the error, the focus back, the fields free again.
        script.Expect("MessageDlg", "O veículo informado não existe cadastrado no módulo patrimonial!", int(mrOk));
        preenche(d, d.DBEdit_Veiculo, "999");
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
        EXPECT_EQ(d.ActiveControl(), d.DBEdit_Veiculo);
        // A refused code must undo the lock of the previous vehicle, or the clerk could no longer
        // type a plate.
        for (QWidget* w : travados) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        // An unknown plate state is refused.
        digita(d, d.DBEdit_Veiculo, "");
        script.Expect("MessageDlg", "Unidade de Federação não localizada!", int(mrOk));
        preenche(d, d.DBEdit_UFPlaca, "XX");
        EXPECT_EQ(d.ActiveControl(), d.DBEdit_UFPlaca);
    });
    // A stored bill with its vehicle opens locked.
    detalhe(kTresNotas, [&](D& d) { EXPECT_FALSE(d.DBEdit_Placa->isEnabled()); });
}

TEST_F(FretesCtrcDetalhe, TheStandardObservationNeedsRoomAndAFrozenNoteItsCondition) {
    const QString padrao = QStringLiteral("CARGA SEGURADA PELO EMBARCADOR");
    // The standard text has 30 characters and a line break goes before it: 92 + 1 + 30 = 123 still
    // fits, while 93 + 1 + 30 = 124 does not.
    for (int tamanho : {92, 93}) {
        SCOPED_TRACE(tamanho);
        detalhe(0, [&](D& d) {
            d.Campo("OBSERVACAO").SetAsString(QString(tamanho, u'A'));
            ASSERT_TRUE(testes::clicaAba(d.TabSheet_DadosAdicionais));
            // The memo is made the active control before F8 is pressed, as when a clerk is writing
            // in it.
            d.SetActiveControl(d.DBMemo_Observacao);
            if (tamanho == 93) script.Expect("ShowMessage", "Não há espaço suficiente para colar a Observação padrão!!!", int(mrOk));
            d.PressKey(Qt::Key_F8);
            // When there is no room the text stays exactly as it was, with no part of the standard
            // text added.
            EXPECT_EQ(d.Campo("OBSERVACAO").AsString(), tamanho == 92 ? QString(92, u'A') + u'\n' + padrao : QString(93, u'A'));
        });
    }
    // One of the notes' products is frozen.
    adminSql("UPDATE velmo_ven.produto SET id_tipo_conservacao = 2 WHERE sequencial_produto ="
             " (SELECT min(sequencial_produto) FROM velmo_ven.produto WHERE codigo_material IS NOT NULL);"
             "INSERT INTO velmo_nfe.item_nota (id_nota_fiscal, codigo_material, quantidade)"
             " SELECT ns.id_nota_fiscal, (SELECT codigo_material FROM velmo_ven.produto WHERE id_tipo_conservacao = 2 LIMIT 1), 10"
             " FROM velmo_pec.frete_ctrc_nota n JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = n.sequencial_nota_saida"
             " WHERE n.id_frete_ctrc_nota = (SELECT min(id_frete_ctrc_nota) FROM velmo_pec.frete_ctrc_nota WHERE id_frete_ctrc = 97601);"
             "UPDATE velmo_pec.frete_ctrc SET sequencial_nota_saida = (SELECT sequencial_nota_saida FROM velmo_pec.frete_ctrc_nota"
             " WHERE id_frete_ctrc = 97601 ORDER BY id_frete_ctrc_nota LIMIT 1) WHERE id_frete_ctrc = 97601");
    abre();
    detalhe(kTresNotas, [&](D& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheet_DadosAdicionais));
        d.B_CondicoesEspeciais->Press();
        // The condition is appended to the first line, and its trailing space belongs to the
        // expected text.
        EXPECT_EQ(d.Campo("OBSERVACAO").AsString(), QStringLiteral("CARGA REFRIGERADA\nMANTER CONGELADO DE -25C A -15C "));
    });
    // Another issuer's note has no condition.
    adminSql("UPDATE velmo_pec.frete_ctrc SET nota_propria = 0 WHERE id_frete_ctrc = 97601");
    // The previous detail was closed without saving, so this one starts again from the stored
    // observation.
    abre();
    detalhe(kTresNotas, [&](D& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheet_DadosAdicionais));
        d.B_CondicoesEspeciais->Press();
        // The first line and its break are still there; only the temperature line depends on the
        // note being the company's own.
        EXPECT_EQ(d.Campo("OBSERVACAO").AsString(), QStringLiteral("CARGA REFRIGERADA\n"));
    });
}

TEST_F(FretesCtrcDetalhe, AReleasedBillOpensWithItsEditingPagesLocked) {
    // The unreleased round shows that the same controls are normally enabled, so the lock comes
    // from the flag alone.
    for (int liberado : {0, 1}) {
        SCOPED_TRACE(liberado);
        adminSql("UPDATE velmo_pec.frete_ctrc SET liberado = " + std::to_string(liberado) + " WHERE id_frete_ctrc = 97601");
        abre();
        detalhe(kTresNotas, [&](D& d) {
            // The casts are needed because the elements of a braced list must all have one type,
            // and these are different widget classes.
            for (QWidget* w : {static_cast<QWidget*>(d.TabSheet_CTRC), static_cast<QWidget*>(d.TabSheet_DadosAdicionais),
                               static_cast<QWidget*>(d.GroupBox_Mercadoria), static_cast<QWidget*>(d.B_Adiciona),
                               static_cast<QWidget*>(d.B_Altera), static_cast<QWidget*>(d.B_Exclui)})
                EXPECT_EQ(w->isEnabled(), liberado == 0) << w->objectName().toStdString();
            // The notes stay listed, the amounts as ",0.00".
            EXPECT_EQ(d.DBGrid_Notas->ViewRowCount(), 3);
            // The grid lies outside the locked controls, so the notes of a released bill can still
            // be browsed.
            EXPECT_TRUE(d.DBGrid_Notas->isEnabled());
        });
    }
    detalhe(kNota1A, [&](D& d) {
        // An assertion, because the lines below read row 0.
        ASSERT_EQ(d.DBGrid_Notas->ViewRowCount(), 1);
        EXPECT_EQ(d.DBGrid_Notas->ViewText(0, "MODELO_DESCRICAO"), QStringLiteral("NF Modelo 1A"));
        EXPECT_EQ(d.DBGrid_Notas->ViewText(0, "NF_PROPRIA_DESCRICAO"), QStringLiteral("TERCEIROS"));
        EXPECT_EQ(d.DBGrid_Notas->ViewText(0, "VALOR_TOTAL_NF"), QStringLiteral("9.850,00"));
        // Columns count from 0, so this is the seventh.
        EXPECT_EQ(d.DBGrid_Notas->Columns()[6].Caption, QStringLiteral("Total Produtos"));
    });
}

TEST_F(FretesCtrcDetalhe, ABillsNotesShareTheFirstNotesModel) {
    // The text stops before the name of the model; that name and the rest of the message are
    // checked separately, as they depend on the first note.
    const char* kRecusa = "Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie ";
    const struct {
        const char* caso;
        int primeiro, segundo;  // model item: 0 NF-e, 1 model 1A
        const char* descricao;
    } casos[] = {{"NF-e primeiro", 0, 1, "NFe"}, {"1A primeiro", 1, 0, "NF Modelo 1A"}};
    // Both orders are run, so the rule is shown to follow whichever model came first and not one
    // fixed model.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        abre();
        // Counted anew in each round, because the bill of the previous round has really been
        // stored.
        const std::string antes = valorSql("SELECT count(*) FROM velmo_pec.frete_ctrc");
        // Declared outside the steps, since the stored notes are read by this id after the detail
        // has closed.
        QString id;
        detalhe(0, [&](D& d) {
            fretestest::preencheFrete(*d.MainTable, hojeNoServidor());
            // The rounds use 5100 and 5101: both bills are stored, and equal numbers would clash.
            d.Campo("NUMERO_CTRC").SetValue(5100 + c.primeiro);
            id = d.Campo("ID_FRETE_CTRC").AsString();
            // The first note of a bill never saved: the bill is stored first and stays in edit.
            auto nota = [&](int modelo, const char* recusa) {
                script.ExpectModal("F_Frete_CTRC_Nota", [&, modelo, recusa](Form& f) {
                    auto& n = static_cast<TF_Frete_CTRC_Nota&>(f);
                    EXPECT_EQ(n.Caption(), QStringLiteral("Frete CTRC - Notas Fiscais Transportadas"));
                    // A new note starts as the company's own NF-e, and the sizes and panels below
                    // belong to that state.
                    EXPECT_EQ(n.RG_Modelo->ItemIndex(), 0);
                    EXPECT_TRUE(n.DBCheckBox_Propria->Checked());
                    EXPECT_EQ(n.height(), 200);
                    EXPECT_TRUE(n.Panel_Propria->isVisibleTo(&n));
                    EXPECT_FALSE(n.Panel_Terceiros->isVisibleTo(&n));
                    if (modelo == 1) {
                        n.SetActiveControl(n.RG_Modelo);
                        // Choosing model 1A enlarges the form and swaps the panels, so its fields
                        // can be typed in only after this.
                        ASSERT_TRUE(n.RG_Modelo->Choose(1));
                        EXPECT_EQ(n.height(), 300);
                        EXPECT_TRUE(n.Panel_Modelo1A->isVisibleTo(&n));
                        EXPECT_EQ(n.Panel_Modelo1A->y(), 57);
                        EXPECT_FALSE(n.Panel_NFe->isVisibleTo(&n));
                        n.SetActiveControl(n.DBEdit_Serie);
                        n.DBEdit_Serie->TypeText("2");
                        n.SetActiveControl(n.DBEdit_Documento);
                        n.DBEdit_Documento->TypeText("18342");
                        n.SetActiveControl(n.DBEdit_TotalNF);
                        n.DBEdit_TotalNF->TypeText("9850");
                    } else {
                        // Unticking the own-note box brings up the other issuer's panel, where the
                        // access key is typed instead of being looked up.
                        n.DBCheckBox_Propria->Press();
                        EXPECT_TRUE(n.Panel_Terceiros->isVisibleTo(&n));
                        EXPECT_EQ(n.Panel_Terceiros->y(), 25);
                        n.SetActiveControl(n.DBEdit_ChaveAcesso);
                        n.DBEdit_ChaveAcesso->TypeText("41261212345678000195550010000099991000099997");
                    }
                    if (recusa) script.Expect("MessageDlg", QString::fromUtf8(recusa), int(mrOk));
                    n.B_Grava->Press();
                    if (recusa) {
                        // After the refusal the note is still being edited, so it is cancelled
                        // before the form is left; otherwise unsaved changes would remain at the
                        // exit.
                        EXPECT_TRUE(n.MainTable->Editing());
                        EXPECT_TRUE(script.shown.back().text.endsWith(QStringLiteral("%1!\rSomente é possível inserir notas com a mesma espécie.")
                                                                          .arg(QString::fromUtf8(c.descricao))))
                            << script.shown.back().text.toStdString();
                        n.MainTable->Cancel();
                        n.B_Sair->Press();
                    }
                });
                ASSERT_TRUE(testes::clicaAba(d.TabSheet_NotaFiscal));
                d.B_Adiciona->Press();
                // The bill must still be in edit after either outcome, so the clerk can carry on
                // with it.
                EXPECT_TRUE(d.MainTable->Editing());
            };
            nota(c.primeiro, nullptr);
            // The first note needs a stored bill to belong to, so exactly one bill more exists
            // although the bill itself was never saved by hand.
            EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_pec.frete_ctrc"), std::to_string(std::stoll(antes) + 1));
            EXPECT_EQ(d.DBGrid_Notas->ViewRowCount(), 1);
            nota(c.segundo, kRecusa);
            // The refused note left no row behind in the grid.
            EXPECT_EQ(d.DBGrid_Notas->ViewRowCount(), 1);
        });
        // A 1A note is always another issuer's.
        EXPECT_EQ(valorSql("SELECT string_agg(modelo_nf || '|' || nota_fiscal_propria || '|' || coalesce(serie, '-'), ',')"
                           " FROM velmo_pec.frete_ctrc_nota WHERE id_frete_ctrc = " + id.toStdString()),
                  c.primeiro == 1 ? "1A|0|2" : "55|0|-");
    }
}

TEST_F(FretesCtrcDetalhe, AnOwnNoteGetsTheKeyOfTheNoteChosenOrOfTheBillsCompany) {
    // NF-e number 123 in two companies.
    adminSql("CREATE TEMP TABLE t_notas AS SELECT min(nf.id_nota_fiscal) id FROM velmo_nfe.nota_fiscal nf"
             " JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal"
             " WHERE nf.situacao = 'A' AND nf.codigo_empresa IN (1, 3) GROUP BY nf.codigo_empresa;"
             "UPDATE velmo_nfe.nota_fiscal SET numero_documento = 123, chave_acesso = 'CHAVE-EMPRESA-' || codigo_empresa"
             " WHERE id_nota_fiscal IN (SELECT id FROM t_notas);"
             "UPDATE velmo_mat.nota_saida SET nota_saida = 123 WHERE id_nota_fiscal IN (SELECT id FROM t_notas)");
    const std::string daEmpresa3 = valorSql("SELECT ns.sequencial_nota_saida FROM velmo_nfe.nota_fiscal nf"
                                            " JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal"
                                            " WHERE nf.chave_acesso = 'CHAVE-EMPRESA-3'");
    const std::string daEmpresa1 = valorSql("SELECT ns.sequencial_nota_saida FROM velmo_nfe.nota_fiscal nf"
                                            " JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal"
                                            " WHERE nf.chave_acesso = 'CHAVE-EMPRESA-1'");
    // Without a note of company 3 the first case would search for an empty key, so the test stops
    // here instead.
    ASSERT_FALSE(daEmpresa3.empty());
    const struct {
        const char* caso;
        bool pesquisa;
        const char* chave;
        // A reference to the strings above, which live until the end of the test.
        const std::string& sequencial;
    } casos[] = {{"a nota escolhida", true, "CHAVE-EMPRESA-3", daEmpresa3}, {"o número digitado", false, "CHAVE-EMPRESA-1", daEmpresa1}};
    // Number 123 exists in both companies. Picking a note in the search fixes the exact one, even
    // of company 3; a typed number alone is ambiguous and is resolved within the bill's company,
    // 1.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        abre();
        detalhe(kNota1A, [&](D& d) {
            // The bill's only note is a 1A, and the one-model rule would refuse an NF-e beside it.
            // It is deleted in the database, and AbreNotas then reloads the detail's notes.
            adminSql("DELETE FROM velmo_pec.frete_ctrc_nota WHERE id_frete_ctrc = 97602");
            d.AbreNotas();
            script.ExpectModal("F_Frete_CTRC_Nota", [&](Form& f) {
                auto& n = static_cast<TF_Frete_CTRC_Nota&>(f);
                if (c.pesquisa) {
                    // A modal inside a modal: the search is announced from within the note form,
                    // just before the button that opens it.
                    script.ExpectModal("F_PesquisaGlobal2", [&](Form& p) {
                        auto& g = static_cast<velmo::TF_PesquisaGlobal2&>(p);
                        EXPECT_EQ(g.ComboBox1->currentIndex(), 1);
                        ASSERT_TRUE(g.Query->Locate("SEQUENCIAL", QString::fromStdString(c.sequencial).toLongLong()));
                        g.B_OK->Press();
                    });
                    n.B_PesquisaNota->Press();
                } else {
                    n.SetActiveControl(n.DBEdit_NotaSaida);
                    n.DBEdit_NotaSaida->TypeText("123");
                    // Leaving the number runs the lookup that fills in the key.
                    n.SetActiveControl(n.RG_Modelo);
                }
                EXPECT_EQ(n.DBEdit_NotaSaida->text(), QStringLiteral("123"));
                EXPECT_EQ(n.Label_Chave->text(), QString::fromLatin1(c.chave));
                n.B_Grava->Press();
            });
            ASSERT_TRUE(testes::clicaAba(d.TabSheet_NotaFiscal));
            d.B_Adiciona->Press();
        });
        // The stored row must carry the sequence, number and key of the same note, the own flag 1
        // and no series.
        EXPECT_EQ(valorSql("SELECT concat_ws('|', sequencial_nota_saida, numero_documento, chave_acesso_nfe, nota_fiscal_propria,"
                           " coalesce(serie, '-')) FROM velmo_pec.frete_ctrc_nota WHERE id_frete_ctrc = 97602"),
                  c.sequencial + "|123|" + c.chave + "|1|-");
    }
}
