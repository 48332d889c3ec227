// The header of a purchase note around its document model, its purchase commission or freight
// closing, its freight cities, its entry date and its freight letter, driven as a clerk does on
// the demo's notes 2701 (purchase, model 55), 2741 (road CT-e with the category's freight type and
// modality), 4180 (a purchase-commission category; closing 4180 of its supplier created on the
// start day of the closing process, 4181 of another supplier), 4182 (a CT-e from Cascavel to
// Curitiba made from freight letter 4182) and 2703 (a return with occurrence bulletins).
#include <gtest/gtest.h>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;

// Named, so its helpers never meet those of the other files of a unity batch.
namespace cabecalho_nota {
namespace {

// These are values of sequencial_nota_entrada, used both to open the form and to read the saved
// row. The same numbers recur in other tables: 4180 is also a category, a closing and a closing
// species, and 2741 is also a category and a transport modality, so check the column before
// changing one.
constexpr long long kCompra = 2701, kCteRodoviario = 2741, kComissao = 4180, kCteCarta = 4182, kDevolucao = 2703;
const char kModeloInvalido[] = "Modelo do Documento inválido ou não cadastrado!";
const char kOutroFornecedor[] = "Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!";

// Decodes UTF-8, which the accented messages and column headings need. The codes typed in these
// tests are plain digits, so fromLatin1 is enough for them.
QString cab(const char* t) { return QString::fromUtf8(t); }

// The refusal of a closing not free for the note, in the wording of its kind.
QString naoLocalizado(bool comissao) {
    // The whole text is compared with the dialog, line breaks included. The kind changes it in two
    // places: what should have been closed, and the name of the process whose start date is set.
    return cab("Código de Fechamento não Localizado!\nVerifique se ") +
           cab(comissao ? "a Comissão Compra foi fechada ou " : "o Frete Compra foi fechado ou ") +
           cab("\nSe este fechamento já foi relacionado a um outra Nota Entrada ou \n"
              "Se está setado a Data de Início do Processo de Fechamento de ") +
           cab(comissao ? "Comissão de Compra" : "Frete Compra") +
           cab(" no Config do Sistema ou \nSe a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!");
}

class CabecalhoNota : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_cabecalho_nota_");
        purchase::RegistraNotaEntradaDetalhe();
    }
    // The text typed in the edit, which is then left for the note number.
    static void digita(D& d, DBEdit* campo, const QString& texto) {
        // Focus must enter the field and then leave it, because the tests expect its checks and
        // lookups to have run by the time this returns. Selecting everything makes the new text
        // replace the old. The result of the last focus change is ignored: when the form refuses
        // the value the focus stays on the field, and callers that care look at ActiveControl.
        d.SetActiveControl(campo);
        campo->selectAll();
        campo->TypeText(texto);
        d.SetActiveControl(d.DBEdit4);
    }
    // The word search of `dialogo`: the codes listed in `coluna`, then `codigo` picked (null: cancel).
    void escolhe(const char* dialogo, const QString& coluna, const QVariant& codigo, std::vector<long long>* listados = nullptr) {
        // Only queues the answer, so call it before pressing the button that opens the dialog. The
        // arguments are captured by copy, but `listados` is a bare pointer: its vector must live
        // until the dialog has run.
        script.ExpectModal(dialogo, [=](Form& f) {
            auto& p = static_cast<velmo::TPesquisaGlobalBase&>(f);
            // The search is run without typing a word.
            p.B_Busca->Press();
            if (listados)
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listados->push_back(p.Query->FieldByName(coluna).AsInteger());
            // A code that is not in the list cancels too, so a wrong code shows up as an unchanged
            // field in the caller's expectations rather than as a failure here. Locate also moves
            // the query back from its end after the listing loop, so that OK takes the chosen row.
            if (codigo.isNull() || !p.Query->Locate(coluna, codigo)) return p.B_Cancela->Press(), void();
            p.B_OK->Press();
        });
    }
};

// ---- Document model.

TEST_F(CabecalhoNota, TheModelNamesItselfAndShapesTheTabsAndTheKeyEdit) {
    // All rows run in one open form, so each starts from the state the previous one left. "57"
    // shows the transport tab and "06" must hide it again. "06" brings connection 3 and tension
    // group 5, which "55" must take back to 0. The empty model comes last, after "01" has left
    // both tabs hidden.
    const struct {
        const char *modelo, *descricao;
        long long id;
        bool transporte, energia, chave;
        long long ligacao, tensao;
    } casos[] = {
        {"57", "Conhecimento de Transporte Eletrônico", 2702, true, false, true, 0, 0},
        {"06", "Nota Fiscal/Conta de Energia Elétrica", 4180, false, true, false, 3, 5},
        {"55", "Nota Fiscal Eletrônica", 2701, false, false, true, 0, 0},
        {"01", "Nota Fiscal Modelo 1/1A", 2703, false, false, false, 0, 0},
        // No model: no name, no key, the tabs as they were.
        {"", "", 0, false, false, false, 0, 0},
    };
    detalhe(kCompra, [&](D& d) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.modelo);
            digita(d, d.DBEdtModeloDocumento, QString::fromLatin1(c.modelo));
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(d.Campo("DESCRICAO_MODELO_DOCUMENTO").AsString(), cab(c.descricao));
            EXPECT_EQ(d.Campo("ID_MODELO_DOCUMENTO_EFD").AsInteger(), c.id);
            EXPECT_EQ(d.tbsTransporte->TabVisible(), c.transporte);
            EXPECT_EQ(d.tbsEnergia->TabVisible(), c.energia);
            // The panel holding the tabs shows while at least one of the three is visible. The
            // accounting tab does not depend on the table's rows, so its state is read from the
            // form.
            EXPECT_EQ(d.pnlPageControl2->isVisible(), c.transporte || c.energia || d.tbsContabil->TabVisible());
            EXPECT_EQ(d.Campo("CODIGO_TIPO_LIGACAO").AsInteger(), c.ligacao);
            EXPECT_EQ(d.Campo("CODIGO_GRUPO_TENSAO").AsInteger(), c.tensao);
            EXPECT_EQ(d.DBEdit_ChaveAcessoNFe->isEnabled(), c.chave);
        }
        // An unknown model is refused: its name and key emptied, the focus kept on the edit.
        script.Expect("MessageDlg", cab(kModeloInvalido), int(mrOk));
        // Done by hand instead of with digita, because here the answer of the focus change
        // matters: false for the refused "99", true once "55" replaces it.
        d.SetActiveControl(d.DBEdtModeloDocumento);
        d.DBEdtModeloDocumento->selectAll();
        d.DBEdtModeloDocumento->TypeText(QStringLiteral("99"));
        EXPECT_FALSE(d.SetActiveControl(d.DBEdit4));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.ActiveControl(), d.DBEdtModeloDocumento);
        EXPECT_TRUE(d.Campo("DESCRICAO_MODELO_DOCUMENTO").AsString().isEmpty());
        // IsNull is stricter than the integer read in the loop, where an empty id and a stored 0
        // both come out as 0.
        EXPECT_TRUE(d.Campo("ID_MODELO_DOCUMENTO_EFD").IsNull());
        d.DBEdtModeloDocumento->selectAll();
        d.DBEdtModeloDocumento->TypeText(QStringLiteral("55"));
        EXPECT_TRUE(d.SetActiveControl(d.DBEdit4));
        d.B_Grava->Press();
    });
    // Read from the database after the form is done, with the columns joined by "|". 2701 is the
    // id that the table above pairs with model 55.
    EXPECT_EQ(nota(kCompra, "codigo_modelo_documento, id_modelo_documento_efd"), "55|2701");
}

// A reversal note keeps its transport tab, freight type and modality whatever the model.
TEST_F(CabecalhoNota, LeavingACteForAnNfeHidesTheTransportTabAndClearsTheFreightTypeAndModality) {
    // `gravado` is the row expected after the save, where "-" and 0 stand for null. An ordinary
    // category gives "55|-|0"; a reversal category keeps freight type F and modality 2741, hence
    // "55|F|2741".
    const struct {
        int estorno;
        bool transporte;
        const char* gravado;
    } casos[] = {{0, false, "55|-|0"}, {1, true, "55|F|2741"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estorno);
        // Each round saves the note as model 55, and the first also empties its freight fields, so
        // the CT-e state is written again before every opening.
        adminSql("UPDATE velmo_mat.categoria_nota_entrada SET nfe_estorno = " + std::to_string(c.estorno) +
                 " WHERE id_categoria_nota_entrada = 2741;"
                 "UPDATE velmo_mat.nota_entrada SET codigo_modelo_documento = '57', id_modelo_documento_efd = 2702, "
                 "tipo_frete = 'F', id_modalidade_transporte = 2741 WHERE sequencial_nota_entrada = 2741");
        detalhe(kCteRodoviario, [&](D& d) {
            // Checks the starting state, since fields that were already empty would make the
            // clearing below pass for nothing. An ASSERT inside the lambda leaves only the lambda,
            // so the check of the saved row still runs.
            ASSERT_TRUE(d.tbsTransporte->TabVisible());
            ASSERT_EQ(d.Campo("TIPO_FRETE").AsString(), QStringLiteral("F"));
            ASSERT_EQ(d.Campo("CODIGO_MODALIDADE_TRANSPORTE").AsString(), QStringLiteral("ROD"));
            // The key typed after the model is built from the stored one. Characters 21 and 22
            // hold the model, so the first 20 are kept, "55" is put in and the 21 from position 23
            // follow: 20 + 2 + 21 = 43. The database function then adds the check digit, making
            // 44.
            digita(d, d.DBEdtModeloDocumento, QStringLiteral("55"));
            // The NF-e's own key, as the clerk types it from the document.
            digita(d, d.DBEdit_ChaveAcessoNFe,
                   QString::fromStdString(valorSql("SELECT c || velmo_mat.digito_chave_nfe(c) FROM (SELECT left(chave_acesso, 20) || '55' || "
                                                   "substr(chave_acesso, 23, 21) AS c FROM velmo_mat.nota_entrada "
                                                   "WHERE sequencial_nota_entrada = 2741) k")));
            EXPECT_EQ(d.tbsTransporte->TabVisible(), c.transporte);
            EXPECT_EQ(d.Campo("TIPO_FRETE").IsNull(), !c.transporte);
            EXPECT_EQ(d.Campo("CODIGO_MODALIDADE_TRANSPORTE").IsNull(), !c.transporte);
            EXPECT_EQ(d.Campo("DESCRICAO_MODALIDADE_TRANSP").IsNull(), !c.transporte);
            d.B_Grava->Press();
        });
        EXPECT_EQ(nota(kCteRodoviario, "codigo_modelo_documento, COALESCE(tipo_frete, '-'), COALESCE(id_modalidade_transporte, 0)"),
                  c.gravado);
    }
}

// Model 57 shows the transport tab; a changed supplier then brings its carrier, asking first
// when the note has another.
TEST_F(CabecalhoNota, ACteModelTypedOnAPurchaseTakesTheCarrierOfTheChangedSupplier) {
    // `transportadoraAntes` goes into the SQL unquoted, so "NULL" empties the column. A `resposta`
    // of 0 means that no question is expected, because the note has no carrier to replace.
    const struct {
        const char* caso;
        const char* transportadoraAntes;
        int resposta;
        const char* transportadora;
    } casos[] = {
        {"sem transportadora", "NULL", 0, "6001"},
        {"outra, substituída", "1", mrYes, "6001"},
        {"outra, mantida", "1", mrNo, "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The form is never saved in this test, so the carrier is the only thing to set again for
        // each case. The note stays model 55 in the database, which the hidden transport tab
        // asserted below relies on.
        adminSql(std::string("UPDATE velmo_mat.nota_entrada SET sequencial_transportadora = ") + c.transportadoraAntes +
                 " WHERE sequencial_nota_entrada = 2701");
        detalhe(kCompra, [&](D& d) {
            ASSERT_FALSE(d.tbsTransporte->TabVisible());
            // The model must come before the supplier: it is supplier 14001, typed while the note
            // is already a CT-e, that brings carrier 6001.
            digita(d, d.DBEdtModeloDocumento, QStringLiteral("57"));
            EXPECT_TRUE(d.tbsTransporte->TabVisible());
            EXPECT_TRUE(d.pnlPageControl2->isVisible());
            if (c.resposta) script.Expect("MessageDlg", QStringLiteral("Deseja alterar a Transportadora da aba de Transporte ?"), c.resposta);
            digita(d, d.DBEdit1, QStringLiteral("14001"));
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(d.Campo("SEQUENCIAL_TRANSPORTADORA").AsString().toStdString(), c.transportadora);
        });
    }
}

// ---- Purchase commission and freight closings.

class FechamentoCompra : public CabecalhoNota {
protected:
    // Offsets count from midnight of the start day, since date_trunc drops the time: '-1 hour' is
    // 23:00 of the day before, which is too early, and '12 hour' is noon of the start day, which
    // is in time. Apart from 4185, which is meant for freight, each row breaks one condition, so a
    // refusal points to the rule that caused it.
    void SetUp() override {
        // Must come first, because the inserts below need the database that the base fixture
        // prepares.
        CabecalhoNota::SetUp();
        // Of the supplier's entity 2501: 4182 created the day before the start, 4183 held by note
        // 2701, 4184 of a species that generates its own payable, 4185 a freight closing, 4186 with a
        // payable, 4187 neither from a history nor entered by hand.
        adminSql("INSERT INTO velmo_ven.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, valor, tipo, "
                 "sequencial_especie_comissao, data_criacao, id_historico_comissao_entidade, origem, sequencial_titulo_pagar) "
                 "SELECT k.id, 2501, 10, k.tipo, k.especie, (SELECT date_trunc('day', ini_fechamento_comissao_compra) "
                 "FROM velmo.config_velmo) + k.desvio, k.historico, k.origem, k.titulo FROM (VALUES "
                 "(4182, 'CG', 4180, interval '-1 hour', 1, 'H', NULL), (4183, 'CG', 4180, interval '12 hour', 1, 'H', NULL), "
                 "(4184, 'CG', 4181, interval '12 hour', 1, 'H', NULL), (4185, 'FG', 4180, interval '12 hour', NULL, 'E', NULL), "
                 "(4186, 'CG', 4180, interval '12 hour', 1, 'H', 77), (4187, 'CG', 4180, interval '12 hour', NULL, 'H', NULL)) "
                 "k(id, tipo, especie, desvio, historico, origem, titulo);"
                 "UPDATE velmo_mat.nota_entrada SET id_conta_corrente_entidade = 4183 WHERE sequencial_nota_entrada = 2701");
    }
};

TEST_F(FechamentoCompra, AClosingCreatedOnTheStartDayIsOfferedAndAcceptedAndOthersAreRefused) {
    detalhe(kComissao, [&](D& d) {
        // isVisibleTo asks whether the panel would show inside the form, so the answer does not
        // depend on the form itself being on screen.
        ASSERT_TRUE(d.Pnl_FechamentoComissaEntidade->isVisibleTo(&d));
        EXPECT_EQ(d.Lb_ComissaoEntidade->text(), cab("Fechamento Comissão Compra"));
        std::vector<long long> listados;
        escolhe("F_PesquisaGlobal5", cab("Código Fechamento Comissão"), 4180, &listados);
        d.b_comissaoentidade->Press();
        EXPECT_TRUE(script.Done());
        // Exactly one code: the search leaves out 4181 of the other supplier as well as 4182 to
        // 4187, which typing refuses further down.
        EXPECT_EQ(listados, (std::vector<long long>{4180}));
        EXPECT_EQ(d.Campo("ID_CONTA_CORRENTE_ENTIDADE").AsInteger(), 4180);
        // Only 4181 gets the message about the supplier; every other reason shares the general
        // wording. 4183 fails because note 2701 holds it, and 4185 because it is a freight closing
        // in a commission category.
        const struct {
            const char* codigo;
            QString mensagem;
        } recusas[] = {
            {"4181", cab(kOutroFornecedor)},
            {"4182", naoLocalizado(true)},
            {"4183", naoLocalizado(true)},
            {"4184", naoLocalizado(true)},
            {"4185", naoLocalizado(true)},
            {"4186", naoLocalizado(true)},
            {"4187", naoLocalizado(true)},
        };
        for (const auto& r : recusas) {
            SCOPED_TRACE(r.codigo);
            script.Expect("MessageDlg", r.mensagem, int(mrOk));
            digita(d, d.DBE_ComissaoEntidade, QString::fromLatin1(r.codigo));
            EXPECT_TRUE(script.Done());
            // A refusal does two things: it empties the field, which held 4180 from the search
            // before the first round, and it keeps the focus on the edit so that the clerk can
            // type again.
            EXPECT_TRUE(d.Campo("ID_CONTA_CORRENTE_ENTIDADE").IsNull());
            EXPECT_EQ(d.ActiveControl(), d.DBE_ComissaoEntidade);
        }
        // A good code is still accepted after a run of refusals, and this is the value that gets
        // saved.
        digita(d, d.DBE_ComissaoEntidade, QStringLiteral("4180"));
        EXPECT_TRUE(script.Done());
        d.B_Grava->Press();
    });
    EXPECT_EQ(nota(kComissao, "id_conta_corrente_entidade"), "4180");
    // The note that carries the closing still accepts it.
    detalhe(kComissao, [&](D& d) {
        digita(d, d.DBE_ComissaoEntidade, QStringLiteral("4180"));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.Campo("ID_CONTA_CORRENTE_ENTIDADE").AsInteger(), 4180);
    });
}

TEST_F(FechamentoCompra, AFreightCategoryTakesFreightClosingsWithItsOwnWording) {
    // Both flags change together, as they decide which kind of closing the category takes. This
    // has to happen before the form opens.
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET valida_comissao_compra = 0, valida_fechamento_frete_compra = 1 "
             "WHERE id_categoria_nota_entrada = 4180");
    detalhe(kComissao, [&](D& d) {
        EXPECT_EQ(d.Lb_ComissaoEntidade->text(), QStringLiteral("Fechamento Frete Compra"));
        // Closing 4180, accepted under the commission category, is now refused, and the message
        // speaks of freight.
        script.Expect("MessageDlg", naoLocalizado(false), int(mrOk));
        digita(d, d.DBE_ComissaoEntidade, QStringLiteral("4180"));
        EXPECT_TRUE(script.Done());
        std::vector<long long> listados;
        escolhe("F_PesquisaGlobal5", cab("Código Fechamento Comissão"), 4185, &listados);
        d.b_comissaoentidade->Press();
        EXPECT_TRUE(script.Done());
        // 4185 has no history but has origin 'E', entered by hand, which is enough. 4187, with no
        // history and origin 'H', is refused in the commission test.
        EXPECT_EQ(listados, (std::vector<long long>{4185}));
        EXPECT_EQ(d.Campo("ID_CONTA_CORRENTE_ENTIDADE").AsInteger(), 4185);
    });
}

TEST_F(FechamentoCompra, WithoutASupplierTheSearchAsksForOne) {
    adminSql("UPDATE velmo_mat.nota_entrada SET codigo_fornecedor = NULL WHERE sequencial_nota_entrada = 4180");
    detalhe(kComissao, [&](D& d) {
        // No search dialog is queued, only this message: the button must stop before opening the
        // search.
        script.Expect("MessageDlg", QStringLiteral("Informe o Fornecedor!"), int(mrOk));
        d.b_comissaoentidade->Press();
        EXPECT_TRUE(script.Done());
    });
}

// Two stations link one closing: the second save is refused, the first keeps it.
TEST_F(FechamentoCompra, AClosingLinkedMeanwhileByAnotherNoteIsRefusedAtTheSave) {
    detalhe(kComissao, [&](D& d) {
        digita(d, d.DBE_ComissaoEntidade, QStringLiteral("4180"));
        EXPECT_TRUE(script.Done());
        // Plays the second station. It has to run after the edit accepted 4180 and before the
        // save, so that only a new check at the save can notice the link.
        adminSql("UPDATE velmo_mat.nota_entrada SET id_conta_corrente_entidade = 4180 WHERE sequencial_nota_entrada = 2704");
        script.Expect("MessageDlg", naoLocalizado(true), int(mrOk));
        d.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        // The refused save leaves the form open for the clerk to correct the closing.
        EXPECT_TRUE(d.isVisible());
    });
    // 0 stands for null: nothing of the refused link reached the note.
    EXPECT_EQ(nota(kComissao, "COALESCE(id_conta_corrente_entidade, 0)"), "0");
    EXPECT_EQ(nota(2704, "id_conta_corrente_entidade"), "4180");
}

// A supplier typed in the edit drops the closing; the note loaded with its supplier keeps it.
TEST_F(FechamentoCompra, ASupplierTypedInTheEditClearsTheClosing) {
    // The link is written before the form opens, so the first check below proves that loading the
    // supplier does not count as a change.
    adminSql("UPDATE velmo_mat.nota_entrada SET id_conta_corrente_entidade = 4180 WHERE sequencial_nota_entrada = 4180");
    detalhe(kComissao, [&](D& d) {
        EXPECT_EQ(d.Campo("ID_CONTA_CORRENTE_ENTIDADE").AsInteger(), 4180);
        d.SetActiveControl(d.DBEdit1);
        d.DBEdit1->clear();
        d.DBEdit1->TypeText(QStringLiteral("2910"));
        // The focus has not left the supplier edit yet, so it is the typing itself that drops the
        // closing, not the check on leaving.
        EXPECT_TRUE(d.Campo("ID_CONTA_CORRENTE_ENTIDADE").IsNull());
    });
}

// ---- Freight cities and the freight letter.

TEST_F(CabecalhoNota, AFreightCityFillsItsNameAndAnUnknownOneEmptiesIt) {
    detalhe(kCteCarta, [&](D& d) {
        // The tab is brought to the front before its layout is measured and its edits are used.
        ASSERT_TRUE(testes::clicaAba(d.tbsTransporte));
        EXPECT_TRUE(layout::OkAt(d, QSize(1280, 860)));
        EXPECT_EQ(d.Campo("CID_ORIG_DESC").AsString(), QStringLiteral("Cascavel"));
        EXPECT_EQ(d.Campo("CID_DEST_DESC").AsString(), QStringLiteral("Curitiba"));
        // The first member is a pointer to a member of the form, so each row names the edit it
        // types in. The order matters: the origin goes from Cascavel to Londrina and is then
        // emptied by 999999, while the destination goes from Curitiba to Maringá.
        const struct {
            DBEdit* D::*edicao;
            const char *codigo, *campo, *nome;
        } casos[] = {
            {&D::DBEdit19, "3", "CID_ORIG_DESC", "Londrina"},
            {&D::DBEdit19, "999999", "CID_ORIG_DESC", ""},
            {&D::DBEdit22, "4", "CID_DEST_DESC", "Maringá"},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.codigo);
            digita(d, d.*c.edicao, QString::fromLatin1(c.codigo));
            EXPECT_EQ(d.Campo(c.campo).AsString(), cab(c.nome));
        }
        // Still the result of the unknown origin two rows back: the name is null, not just empty
        // text, and changing the destination did not touch it.
        EXPECT_TRUE(d.Campo("CID_ORIG_DESC").IsNull());
        // The search puts the chosen city and its name.
        escolhe("F_PesquisaGlobal2", cab("Código"), 5);
        d.btnCidadeDestino->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.Campo("DESTINO_FRETE").AsInteger(), 5);
        EXPECT_EQ(d.Campo("CID_DEST_DESC").AsString(), cab("São Paulo"));
        // Gives the origin a known city again before the save. The saved pair "6|5" then covers
        // both ways in, the origin typed and the destination picked from the search.
        digita(d, d.DBEdit19, QStringLiteral("6"));
        d.B_Grava->Press();
    });
    EXPECT_EQ(nota(kCteCarta, "origem_frete, destino_frete"), "6|5");
}

TEST_F(CabecalhoNota, TheFreightLetterShowsItsCteAndSubcontractedValues) {
    detalhe(kCteCarta, [&](D& d) {
        ASSERT_TRUE(d.gbCartaFrete->isVisibleTo(&d));
        // An ASSERT, because the checks below read row 0.
        ASSERT_EQ(d.view_CartaFrete->ViewRowCount(), 1);
        // Compares the text shown in the grid, not the value, so the Brazilian format is tested
        // too: a comma for decimals and a point for thousands, as in 1.250,00.
        EXPECT_EQ(d.view_CartaFrete->ViewText(0, QStringLiteral("VALOR_CTE")), QStringLiteral("48,00"));
        EXPECT_EQ(d.view_CartaFrete->ViewText(0, QStringLiteral("VALOR_CARTA_FRETE")), QStringLiteral("1.250,00"));
        EXPECT_EQ(d.view_CartaFrete->ViewText(0, QStringLiteral("NUMERO_CARTA_FRETE")), QStringLiteral("14182"));
    });
    // The opposite case: a purchase note does not show the freight letter group at all.
    detalhe(kCompra, [&](D& d) { EXPECT_FALSE(d.gbCartaFrete->isVisibleTo(&d)); });
}

// A closed note shows its closing and its cities without letting them change.
TEST_F(CabecalhoNota, AClosedNoteKeepsItsClosingAndCitiesReadOnly) {
    // Set before the form opens, so that the notes are loaded as already closed.
    adminSql("UPDATE velmo_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada IN (4180, 4182)");
    for (long long n : {kComissao, kCteCarta}) {
        SCOPED_TRACE(n);
        detalhe(n, [&](D& d) {
            // Every control is checked on both notes, not just on the one that uses it. An edit
            // may be locked either way, read-only or disabled; the buttons must be disabled.
            for (DBEdit* e : {d.DBE_ComissaoEntidade, d.DBEdit19, d.DBEdit22})
                EXPECT_TRUE(e->isReadOnly() || !e->isEnabled()) << e->objectName().toStdString();
            for (SpeedButton* b : {d.b_comissaoentidade, d.btnCidadeOrigem, d.btnCidadeDestino})
                EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        });
    }
}

// ---- The entry date and the financial rule of a return.

TEST_F(CabecalhoNota, TheFinancialRuleShowsExactlyFromTheConfiguredEntryDate) {
    // `inicio` is an SQL expression and sets the start ten days before today. An entry at -11
    // falls one day short, -10 is the start day itself and already counts, and 0 is well past it.
    // With no start configured the rule stays hidden even for today.
    const struct {
        const char* caso;
        const char* inicio;
        int diasEntrada;  // from today
        bool mostra;
    } casos[] = {
        {"antes do início", "date_trunc('day', velmo.sysdate()) - interval '10 day'", -11, false},
        {"no dia do início", "date_trunc('day', velmo.sysdate()) - interval '10 day'", -10, true},
        {"depois do início", "date_trunc('day', velmo.sysdate()) - interval '10 day'", 0, true},
        {"sem início configurado", "NULL", 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        adminSql(std::string("UPDATE velmo.config_velmo SET inicio_nova_dev_financeira = ") + c.inicio);
        detalhe(kDevolucao, [&](D& d) {
            // The group and the date edit must be usable first, or a hidden rule would prove
            // nothing.
            ASSERT_TRUE(d.GroupBox6->isVisibleTo(&d));
            ASSERT_TRUE(PodeFocar(d.DBDateEdit1));
            // Counted from this machine's date, while the start comes from velmo.sysdate(), so the
            // boundary rows rely on both giving the same day.
            const QString data = QDate::currentDate().addDays(c.diasEntrada).toString(QStringLiteral("dd/MM/yyyy"));
            digita(d, d.DBDateEdit1, data);
            // Nothing is saved: leaving the date edit is enough to show or hide the rule.
            EXPECT_EQ(d.GRB_RegraFinanceira->isVisibleTo(&d), c.mostra);
        });
    }
}

}  // namespace
}  // namespace cabecalho_nota
