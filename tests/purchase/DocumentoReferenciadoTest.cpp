// The referenced-document dialog as a clerk works it from "Documentos Relacionados" of the demo's
// purchase notes: the page and controls it shows for each row state and kind of the note, what
// it fills in from the typed CNPJ, numbers, load, model and CT-e and from its searches, and what
// a save then leaves in the database.
#include <gtest/gtest.h>

#include "fixtures/Aba.h"
#include "TelaNotaEntrada.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/docref/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

using namespace platform::ui;
using purchase::TF_Nota_Entrada_Novo;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;
using R = purchase::docref::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

namespace {

const char kDialogoReferencia[] = "F_Nota_entrada_Detalhe_Documento_Referenciados_Novo";

class DocumentoReferenciado : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_doc_ref_");
        purchase::docref::RegistraDocumentoReferenciadoNota();
    }
    // The note's "Documentos Relacionados" tab, chosen by the clerk.
    void detalhe(long long chave, const std::function<void(D&)>& passos) {
        TelaNotaEntrada::detalhe(chave, [&](D& d) {
            ASSERT_TRUE(testes::clicaAba(d.tsDocumentosRelacionados));
            passos(d);
        });
    }
    // The dialog opened by "Adiciona" (or "Modifica" on the row `linha`), driven by `passos`, then
    // left without saving when the steps did not close it.
    void dialogo(D& d, const std::function<void(R&)>& passos, long long linha = 0) {
        script.ExpectModal(kDialogoReferencia, [&](Form& f) {
            auto& r = static_cast<R&>(f);
            passos(r);
            if (!r.isVisible()) return;
            if (r.MainTable->Editing()) r.MainTable->Cancel();
            r.B_Sair->Press();
        });
        if (linha) {
            ASSERT_TRUE(d.q_DocumentosRelacionados->Locate("ID_NOTA_ENTRADA_DOCUMENTOS", linha));
            d.B_ModificaDocumento->Press();
        } else {
            d.B_AdicionaDocumento->Press();
        }
        EXPECT_TRUE(script.Done());
    }
    // The clerk types into an edit and leaves it for `depois`.
    static void digita(R& r, DBEdit* e, const QString& texto, QWidget* depois) {
        r.SetActiveControl(e);
        e->TypeText(texto);
        r.SetActiveControl(depois);
    }
    static QString visiveis(R& r) {
        QStringList s;
        for (TabSheet* t : r.pc_Notas->Pages())
            if (t->TabVisible()) s << t->Caption();
        return s.join(u',');
    }
    std::string referencias(long long nota) {
        return valorSql("SELECT string_agg(concat_ws(':', tipo, nota_entrada_relacionada, nota_saida_relacionada, sequencial_romaneio, "
                        "id_cte), ',' ORDER BY id_nota_entrada_documentos) FROM velmo_mat.nota_entrada_documentos "
                        "WHERE sequencial_nota_entrada = " +
                        std::to_string(nota));
    }
};

}  // namespace

// Row state × note kind → the tab shown, the save and new buttons, the edits open.
TEST_F(DocumentoReferenciado, TheDialogShowsThePageOfTheRowAndTheKind) {
    adminSql("UPDATE velmo_mat.nota_entrada SET rateio_manual = 1 WHERE sequencial_nota_entrada = 2704");
    struct Caso {
        const char* caso;
        long long nota, linha;
        const char* abas;
        bool grava, novo;
        std::function<void(R&)> confere;
    } casos[] = {
        {"new row, entry notes", 3431, 0, "Nota Entrada", true, true,
         [](R& r) {
             EXPECT_FALSE(r.DBEditValorRateio->isVisible());
             EXPECT_TRUE(r.edt_fornecedor_cliente_ne->isEnabled());
         }},
        {"new row, entry notes with manual apportionment", 2704, 0, "Nota Entrada", true, true,
         [](R& r) { EXPECT_TRUE(r.DBEditValorRateio->isVisible()); }},
        {"stored entry note", 3431, 3433, "Nota Entrada", true, false,
         [](R& r) {
             EXPECT_FALSE(r.edt_fornecedor_cliente_ne->isEnabled());
             EXPECT_FALSE(r.edt_numero_nota_ne->isEnabled());
             EXPECT_FALSE(r.b_numero_nota_ne->isEnabled());
             EXPECT_TRUE(r.DBEditValorRateio->isEnabled());
         }},
        {"new row, outgoing notes", 3430, 0, "Nota Saída", true, true, [](R& r) { EXPECT_TRUE(r.edt_romaneio_ns->isEnabled()); }},
        {"stored outgoing note", 3430, 3430, "Nota Saída", false, false,
         [](R& r) {
             EXPECT_FALSE(r.edt_romaneio_ns->isEnabled());
             EXPECT_FALSE(r.edt_numero_nota_ns->isEnabled());
             EXPECT_FALSE(r.b_romaneio_ns->isEnabled());
         }},
        {"new row, CT-e", 3432, 0, "CT-e", true, true, [](R&) {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        detalhe(c.nota, [&](D& d) {
            dialogo(
                d,
                [&](R& r) {
                    EXPECT_EQ(visiveis(r), QString::fromUtf8(c.abas));
                    EXPECT_EQ(r.B_Grava->isEnabled(), c.grava);
                    EXPECT_EQ(r.B_Novo->isEnabled(), c.novo);
                    c.confere(r);
                },
                c.linha);
        });
    }
}

// A new producer note gets the server's date, model 4 and "NFP"; the model decides the species
// and whether the access key is typed.
TEST_F(DocumentoReferenciado, AProducerNotesModelSetsItsSpeciesAndTheKey) {
    adminSql("UPDATE velmo_mat.nota_entrada SET tipo_documentos_relacionados = 'NP' WHERE sequencial_nota_entrada = 2704");
    const QString hoje = QString::fromStdString(valorSql("SELECT to_char(velmo.sysdate(), 'DD/MM/YYYY')"));
    detalhe(2704, [&](D& d) {
        dialogo(d, [&](R& r) {
            EXPECT_EQ(visiveis(r), QString::fromUtf8("Nota Fiscal Produtor"));
            EXPECT_EQ(r.MainTable->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate().toString(QStringLiteral("dd/MM/yyyy")), hoje);
            EXPECT_EQ(r.MainTable->FieldByName(QStringLiteral("NP_MODELO_DOCUMENTO_FISCAL")).AsInteger(), 4);
            EXPECT_EQ(r.MainTable->FieldByName(QStringLiteral("ESPECIE")).AsString(), QStringLiteral("NFP"));
            EXPECT_FALSE(r.DBEdit10ChaveAcesso->isEnabled());
            const struct {
                int modelo;
                const char* especie;
                bool chave;
            } modelos[] = {{5, "NFe", true}, {1, "NFP", false}, {6, "NF", false}, {5, "NFe", true}, {7, "GTA", false}, {4, "NFP", false}};
            for (const auto& m : modelos) {
                ASSERT_TRUE(r.DBLookupComboBox1->ChooseKey(m.modelo));
                EXPECT_EQ(r.MainTable->FieldByName(QStringLiteral("ESPECIE")).AsString(), QString::fromLatin1(m.especie)) << m.modelo;
                EXPECT_EQ(r.DBEdit10ChaveAcesso->isEnabled(), m.chave) << m.modelo;
                if (m.chave) {
                    EXPECT_EQ(r.ActiveControl(), r.DBEdit10ChaveAcesso);
                    r.DBEdit10ChaveAcesso->TypeText(QStringLiteral("4126"));
                } else {
                    EXPECT_TRUE(r.MainTable->FieldByName(QStringLiteral("CHAVE_ACESSO")).IsNull()) << m.modelo;
                }
            }
            // The rancher typed brings his first property.
            digita(r, r.DBEdit2, QStringLiteral("3430"), r.DBEdit1);
            EXPECT_EQ(r.MainTable->FieldByName(QStringLiteral("NP_ID_PROPRIEDADE_RURAL")).AsInteger(), 3430);
            EXPECT_EQ(r.DBText2->text(), QStringLiteral("Fazenda Santa Rita"));
            digita(r, r.DBEdit1, QStringLiteral("4321"), r.DBEdit8);
            digita(r, r.DBEdit8, QStringLiteral("u"), r.DBEdit1);
            r.B_Grava->Press();
        });
    });
    EXPECT_EQ(valorSql("SELECT concat_ws('|', tipo, np_modelo_documento_fiscal, np_especie, np_numero_nota_fiscal_produtor, np_serie, "
                       "np_id_propriedade_rural, np_id_entidade, to_char(np_data_emissao, 'DD/MM/YYYY')) "
                       "FROM velmo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 2704"),
              "P|4|NFP|4321|U|3430|3430|" + hoje.toStdString());
}

TEST_F(DocumentoReferenciado, SwitchingTheTabClearsWhatWasTyped) {
    adminSql("UPDATE velmo_mat.nota_entrada SET tipo_documentos_relacionados = NULL WHERE sequencial_nota_entrada = 2704");
    detalhe(2704, [&](D& d) {
        dialogo(d, [&](R& r) {
            ASSERT_EQ(visiveis(r), QString::fromUtf8("Nota Entrada,Nota Saída,Recebimento de Gado"));
            digita(r, r.edt_fornecedor_cliente_ne, QStringLiteral("25010001000148"), r.edt_numero_nota_ne);
            EXPECT_EQ(r.DBTextFornClienteEntrada->text(), QString::fromUtf8("Frigorífico Campo Verde Ltda"));
            ASSERT_TRUE(testes::clicaAba(r.ts_nota_saida));
            EXPECT_TRUE(r.MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).IsNull());
            EXPECT_TRUE(r.MainTable->FieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).IsNull());
        });
    });
}

// A typed number is looked up afresh among the notes the note may reference: the note itself, a
// cancelled note and one already referenced are not found, and the post asks for a note.
TEST_F(DocumentoReferenciado, ATypedEntryNoteIsOneTheNoteMayReference) {
    adminSql("UPDATE velmo_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = 2702;"
             "UPDATE velmo_mat.nota_entrada SET codigo_fornecedor = 2501, codigo_cliente = NULL WHERE sequencial_nota_entrada = 2703");
    struct Caso {
        const char* numero;
        bool achada;
    } casos[] = {{"3431", false}, {"28", false}, {"27", false}, {"1", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        detalhe(3431, [&](D& d) {
            dialogo(d, [&](R& r) {
                digita(r, r.edt_fornecedor_cliente_ne, QStringLiteral("25.010.001/0001-48"), r.edt_numero_nota_ne);
                digita(r, r.edt_numero_nota_ne, QString::fromLatin1(c.numero), r.DBEditValorRateio);
                EXPECT_EQ(r.nota_entrada_relacionada.isNull(), !c.achada);
                if (!c.achada)
                    script.Expect("MessageDlg", QString::fromUtf8("Operação não permitida! Uma nota de entrada deve ser informada!"), int(mrOk));
                else
                    EXPECT_EQ(r.edt_serie_ne->text(), QStringLiteral("3"));
                r.B_Grava->Press();
            });
        });
    }
    EXPECT_EQ(referencias(3431), "E:2701,S:3433,E:2703");
}

// Only authorised CT-e of the note's supplier in one of the five roles, and none that another
// note references, are listed by the search or found when typed.
TEST_F(DocumentoReferenciado, ACTeHeldByAnotherNoteIsNeitherListedNorFound) {
    adminSql("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, numero_documento, serie, especie, "
             "remetente_id_entidade, destinatario_id_entidade, expedidor_id_entidade) VALUES "
             "(3442, 3430, 1, 'C', 3442, '1', 'CTe', 2501, NULL, NULL), (3443, 3430, 1, 'A', 3443, '1', 'CTe', 1, NULL, NULL), "
             "(3444, 3430, 1, 'A', 3444, '1', 'CTe', NULL, 2501, NULL), (3445, 3430, 1, 'A', 3445, '1', 'CTe', NULL, NULL, 2501);"
             "INSERT INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, id_cte) "
             "VALUES (3445, 3430, 'C', 3445)");
    detalhe(3432, [&](D& d) {
        // Typed: the one another note holds is not found, and the post says so.
        dialogo(d, [&](R& r) {
            digita(r, r.edtNumeroCTe, QStringLiteral("3445"), r.edtNumeroCTe->parentWidget());
            EXPECT_TRUE(r.edtSerieCTe->text().isEmpty());
            script.Expect("MessageDlg", QString::fromUtf8("Operação não permitida! CTe não informado!"), int(mrOk));
            r.B_Grava->Press();
        });
        // Searched: the authorised ones of the supplier, in any role; the clerk picks one.
        dialogo(d, [&](R& r) {
            script.ExpectModal("F_PesquisaGlobal2", [&](Form& p) {
                auto& g = static_cast<velmo::TF_PesquisaGlobal2&>(p);
                QStringList ctes;
                for (g.Query->First(); !g.Query->Eof(); g.Query->Next()) ctes << g.Query->Fields(0).AsString();
                ctes.sort();
                EXPECT_EQ(ctes.join(u','), QStringLiteral("3430,3431,3444"));
                ASSERT_TRUE(g.Query->Locate("CTE", 3444));
                g.B_OK->Press();
            });
            r.spbBuscaCTe->Press();
            EXPECT_EQ(r.edtSerieCTe->text(), QStringLiteral("1"));
            r.B_Grava->Press();
        });
    });
    EXPECT_EQ(referencias(3432), "C:3444");
}

// A load typed alone on the freight note: every free note of it, the dialog closes, no row names
// the load alone; a load the note's supplier neither carried nor bought from is refused.
TEST_F(DocumentoReferenciado, ALoadSavedFromTheOutgoingTabLeavesNoPlaceholder) {
    adminSql("INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (3449, 1)");
    detalhe(3430, [&](D& d) {
        dialogo(d, [&](R& r) {
            script.Expect("MessageDlg", QString::fromUtf8("O Romaneio informado não foi transportado pela transportadora"), int(mrOk));
            digita(r, r.edt_romaneio_ns, QStringLiteral("3449"), r.edt_numero_nota_ns);
            EXPECT_TRUE(r.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).IsNull());
            digita(r, r.edt_romaneio_ns, QStringLiteral("3432"), r.edt_numero_nota_ns);
            r.B_Grava->Press();
            EXPECT_FALSE(r.isVisible());
        });
        EXPECT_EQ(d.q_DocumentosRelacionados->RecordCount(), 5);
    });
    EXPECT_EQ(referencias(3430), "S:3430:3430,S:3431:3430,S:3432:3430,S:3434:3432,S:3435:3432");
}

// A cattle reception's producer note brings its reception and freight and locks the reception's
// button, which F3 on the reception still opens; a cancelled search empties the reception.
TEST_F(DocumentoReferenciado, AProducerNoteBringsItsReceptionAndF3StillSearchesIt) {
    adminSql("UPDATE velmo_mat.nota_entrada SET tipo_documentos_relacionados = 'RG' WHERE sequencial_nota_entrada = 2704;"
             "INSERT INTO velmo_pec.ordem_compra_gado (id_ordem_compra_gado, tipo_frete) VALUES (3440, 'C');"
             "INSERT INTO velmo_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, valor_frete) VALUES (3440, 3440, 55);"
             "INSERT INTO velmo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, numero_nota_fiscal_produtor, "
             "data_emissao, valor_total, serie, especie, id_entidade) VALUES (3440, 3440, 777, '2026-12-20', 1000, '1', 'NFP', 2501)");
    detalhe(2704, [&](D& d) {
        dialogo(d, [&](R& r) {
            ASSERT_EQ(visiveis(r), QString::fromUtf8("Recebimento de Gado"));
            digita(r, r.EDTnfp, QStringLiteral("3440"), r.edtforn);
            EXPECT_EQ(r.DBTextNotaFP->text(), QStringLiteral("777 - 20/12/2026"));
            EXPECT_EQ(r.MainTable->FieldByName(QStringLiteral("ID_RECEBIMENTO_GADO")).AsInteger(), 3440);
            EXPECT_FALSE(r.b_recebimento->isEnabled());
            script.ExpectModal("F_PesquisaGlobal2", [](Form& p) { static_cast<velmo::TF_PesquisaGlobal2&>(p).B_Cancela->Press(); });
            r.SetActiveControl(r.edtRecebimento);
            r.PressKey(Qt::Key_F3);
            EXPECT_TRUE(r.MainTable->FieldByName(QStringLiteral("ID_RECEBIMENTO_GADO")).IsNull());
            r.B_Grava->Press();
        });
        ASSERT_TRUE(d.q_DocumentosRelacionados->Locate("ID_NOTA_FISCAL_PRODUTOR", 3440));
        EXPECT_EQ(d.q_DocumentosRelacionados->FieldByName(QStringLiteral("VALOR_FRETE")).AsString(), QStringLiteral("55"));
    });
    EXPECT_EQ(valorSql("SELECT concat_ws(':', tipo, id_nota_fiscal_produtor, id_recebimento_gado) FROM velmo_mat.nota_entrada_documentos "
                       "WHERE sequencial_nota_entrada = 2704"),
              "R:3440");
}

// "Modifica" of the list's menu opens the current reference; a hand-typed producer note changed
// keeps what it stored besides the change.
TEST_F(DocumentoReferenciado, ChangingAProducerNoteKeepsItsOwnData) {
    adminSql("UPDATE velmo_mat.nota_entrada SET tipo_documentos_relacionados = 'NP' WHERE sequencial_nota_entrada = 2704;"
             "INSERT INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
             "np_modelo_documento_fiscal, np_especie, np_numero_nota_fiscal_produtor, np_serie, np_id_propriedade_rural, np_id_entidade, "
             "np_data_emissao) VALUES (3446, 2704, 'P', 4, 'NFP', '1234', '1', 3430, 3430, '2026-12-20')");
    detalhe(2704, [&](D& d) {
        ASSERT_TRUE(d.q_DocumentosRelacionados->Locate("ID_NOTA_ENTRADA_DOCUMENTOS", 3446));
        script.ExpectModal(kDialogoReferencia, [&](Form& f) {
            auto& r = static_cast<R&>(f);
            EXPECT_EQ(visiveis(r), QString::fromUtf8("Nota Fiscal Produtor"));
            EXPECT_EQ(r.DBEdit1->text(), QStringLiteral("1234"));
            EXPECT_EQ(r.DBText1->text(), QStringLiteral("Pedro Almeida Campos"));
            digita(r, r.DBEdit1, QStringLiteral("1235"), r.DBEdit8);
            r.B_Grava->Press();
        });
        d.B_ModificaDocRef->Click();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(valorSql("SELECT concat_ws('|', tipo, np_modelo_documento_fiscal, np_especie, np_numero_nota_fiscal_produtor, np_serie, "
                       "np_id_propriedade_rural, np_id_entidade, to_char(np_data_emissao, 'DD/MM/YYYY')) "
                       "FROM velmo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 2704"),
              "P|4|NFP|1235|1|3430|3430|20/12/2026");
}
