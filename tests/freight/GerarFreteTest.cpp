// Freight bills generated from invoiced notes, on a clone of the demo (the generation commits):
// the invoiced-notes screen's freight button, the generation screen in both modes with the
// values it hands the freight package, the bills the package makes and the list showing them,
// the refusals that write nothing, the observations, and the options dialog of a load whose
// notes all have bills.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_GerarFrete.h"
#include "freight/U_Nota_Faturada_CTRC.h"
#include "invoicing/NotasDaCargaFaturada.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using freight::TF_Fretes_CTRC;
using freight::TF_GerarFrete;
using freight::TF_Nota_Faturada_CTRC;
using velmo::telas::GeraFretesNotas;

namespace {

// The demo's billed load of company 1 whose three notes (keys 1361 to 1363, of the orders with
// the same keys) have no freight bill; its carrier 2 accepts the subcontract observation, its
// truck (ABC1D23 here) is of PR, its freight payer "E". Entity 6001 has the company's CNPJ.
constexpr long long kCarga = 13601, kNota1 = 1361, kNota2 = 1362, kNota3 = 1363;
constexpr long long kEntidadeEmpresa = 6001;

class GerarFrete : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        freight::RegistraFretesCTRC();
        freight::RegistraGerarFrete();
        adminSql("UPDATE velmo_ven.romaneio SET placa_veiculo = 'ABC1D23' WHERE sequencial_romaneio = 13601");
    }

    static GeraFretesNotas pedido(const std::vector<long long>& notas) {
        GeraFretesNotas p;
        p.sequencialRomaneio = kCarga;
        p.freteRomaneio = QStringLiteral("E");
        p.codigoEmpresa = 1;
        for (long long n : notas) p.notas.push_back({n, n});
        return p;
    }
    // The generation screen on these notes, driven by `passos`; closed afterwards unless it
    // closed itself.
    void gera(const GeraFretesNotas& p, const std::function<void(TF_GerarFrete&)>& passos) {
        script.ExpectModal("F_GerarFrete", [&](Form& f) {
            passos(static_cast<TF_GerarFrete&>(f));
            if (f.isVisible()) static_cast<TF_GerarFrete&>(f).B_Sair->Press();
        });
        ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kGerarFrete), nullptr, p);
        EXPECT_TRUE(script.Done());
    }
    // What a clerk types in a field, then leaving it for the memo (which has no exit).
    static void digita(TF_GerarFrete& g, QWidget* campo, const QString& texto) {
        g.SetActiveControl(campo);
        static_cast<CustomEdit*>(campo)->TypeText(texto);
        g.SetActiveControl(g.Memo_Observacao);
    }
    // The freight package records what it gets instead of making bills: the eleven arguments
    // and the notes under key 1.
    void registraChamadas() {
        adminSql(
            "CREATE TABLE public.t_gerar (n serial, argumentos text, notas text);"
            "GRANT ALL ON public.t_gerar, public.t_gerar_n_seq TO PUBLIC;"
            "CREATE OR REPLACE PROCEDURE velmo_pec.pkg_frete_ctrc__gerar_frete(p_sequencial_romaneio numeric,"
            " p_id_entidade_remetente numeric, p_id_preco_frete numeric, p_id_natureza_carga numeric, p_quem_paga numeric,"
            " p_observacao varchar, p_sequencial_transportadora numeric, p_considerar_peso numeric, p_valor_frete numeric,"
            " p_peso_nota numeric, p_tipo_frete numeric) LANGUAGE plpgsql AS $$ BEGIN"
            " INSERT INTO public.t_gerar (argumentos, notas) VALUES (format('%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s',"
            " p_sequencial_romaneio, p_id_entidade_remetente, p_id_preco_frete, p_id_natureza_carga, p_quem_paga, p_observacao,"
            " p_sequencial_transportadora, p_considerar_peso, p_valor_frete, p_peso_nota, p_tipo_frete),"
            " (SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) FROM velmo.clausula_in WHERE chave = 1));"
            " END $$");
    }
    // The list shown after a generation: the bills it lists, then closed.
    void esperaLista(std::vector<long long>* notas = nullptr) {
        script.ExpectModal("F_Fretes_CTRC", [notas](Form& f) {
            auto& l = static_cast<TF_Fretes_CTRC&>(f);
            if (notas)
                for (int r = 0; r < l.DBGrid1->ViewRowCount(); ++r)
                    notas->push_back(valorNota(l, r));
            l.B_Sair->Press();
        });
    }
    static long long valorNota(TF_Fretes_CTRC& l, int linha) {
        const long long id = l.DBGrid1->ViewValue(linha, "ID_FRETE_CTRC").toLongLong();
        return l.Q_Fretes->Locate("ID_FRETE_CTRC", id) ? l.Q_Fretes->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger() : 0;
    }
    void esperaErro(QString& memo) {
        script.ExpectModal("F_Erro", [&memo](Form& f) {
            memo = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
    }
    std::string fretesDaCarga() {
        return valorSql("SELECT count(*) FROM velmo_pec.frete_ctrc f JOIN velmo_mat.nota_saida n"
                        " ON n.sequencial_nota_saida = f.sequencial_nota_saida WHERE n.sequencial_romaneio = 13601");
    }
};

}  // namespace

// Both modes: what the screen shows when it opens, and the eleven values the package gets, in
// order, with the notes under key 1.
TEST_F(GerarFrete, EachModeShowsItsGroupAndPassesTheElevenValuesInOrder) {
    registraChamadas();
    // Typed: two notes of 1,200.500 and 800.000 kg and a cancelled third.
    adminSql("UPDATE velmo_ven.item_saida_produto SET peso = 0 WHERE sequencial_nota_saida IN (1361, 1362);"
             "UPDATE velmo_ven.item_saida_produto SET peso = 1200.500 WHERE id_item_saida_produto ="
             " (SELECT min(id_item_saida_produto) FROM velmo_ven.item_saida_produto WHERE sequencial_nota_saida = 1361);"
             "UPDATE velmo_ven.item_saida_produto SET peso = 800.000 WHERE id_item_saida_produto ="
             " (SELECT min(id_item_saida_produto) FROM velmo_ven.item_saida_produto WHERE sequencial_nota_saida = 1362);"
             "UPDATE velmo_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 1363");
    const struct {
        const char* caso;
        bool automatico;
        std::vector<long long> notas;
        const char* pesoNotas;
        const char* argumentos;
        const char* chave1;
    } casos[] = {
        {"digitado", false, {kNota1, kNota2, kNota3}, "2.000,500",
         "13601|6001|9763|1|0|CARGA PALETIZADA|2|2000.500|41.75|2000.500|3", "1361,1362,1363"},
        {"automático", true, {kNota1, kNota2}, "2.286,000", "13601|6001|0|2|0||2|2286.000|585.50|2286.000|2", "1361,1362"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.automatico) {
            // The orders' gross weights: a batch with a tare of 12.000 adds it, one without adds
            // the packaging tare (1.000 a unit: 1 x 0.500 + 0.200 + 0.300); a bone-in cut adds
            // none; an item without batches adds the packaging tare per unit billed.
            adminSql(
                "UPDATE velmo_ven.parametros SET calcula_frete_automatico = 1 WHERE codigo_empresa = 1;"
                "INSERT INTO velmo_ven.embalagem (id_embalagem, descricao, peso) VALUES (13601, 'CAIXA PAPELAO', 0.200);"
                "UPDATE velmo_ven.produto SET embalagem_individual = 1, quantidade_embalagem = 0.5, tara_producao = 0.3,"
                " id_embalagem = 13601 WHERE sequencial_produto IN (2, 7);"
                "UPDATE velmo_ven.produto SET embalagem_individual = NULL, quantidade_embalagem = NULL, tara_producao = NULL,"
                " id_embalagem = NULL WHERE sequencial_produto = 3;"
                "UPDATE velmo_ven.item_pedido SET sequencial_produto = 2, quantidade_peso = 600, quantidade_faturar = 600"
                " WHERE sequencial_item_pedido = 13611;"
                "UPDATE velmo_ven.item_pedido SET sequencial_produto = 7, quantidade_peso = 401, quantidade_faturar = 401"
                " WHERE sequencial_item_pedido = 13612;"
                "UPDATE velmo_ven.item_pedido SET sequencial_produto = 2, quantidade_peso = 415.5, quantidade_faturar = 415.5"
                " WHERE sequencial_item_pedido = 13621;"
                "UPDATE velmo_ven.item_pedido SET sequencial_produto = 3, quantidade_peso = 441, quantidade_faturar = 441"
                " WHERE sequencial_item_pedido = 13622;"
                "INSERT INTO velmo_pcp.lote_entrada (id_lote_entrada, tara_total) VALUES (13601, 12.000), (13602, 0);"
                "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote_entrada, peso)"
                " VALUES (13601, 13611, 13601, 500.000), (13602, 13611, 13602, 100.000)");
        }
        gera(pedido(c.notas), [&](TF_GerarFrete& g) {
            EXPECT_EQ(g.Caption(), QStringLiteral("Gerar Frete"));
            EXPECT_EQ(g.GroupBox_Manual->isVisible(), !c.automatico);
            EXPECT_EQ(g.GroupBox_Automatico->isVisible(), c.automatico);
            EXPECT_EQ(g.height(), 536 - (c.automatico ? g.GroupBox_Manual : g.GroupBox_Automatico)->height());
            EXPECT_TRUE(layout::Ok(g));
            layout::SavePicture(g, c.automatico ? "gerar_frete_automatico.png" : "gerar_frete.png");
            EXPECT_EQ(g.Edit_PesoNotas->DisplayText(), QString::fromUtf8(c.pesoNotas));
            EXPECT_EQ(g.Edit_ConsiderarPeso->DisplayText(), QString::fromUtf8(c.pesoNotas));
            EXPECT_EQ(g.RG_QuemPaga->Items().value(g.RG_QuemPaga->ItemIndex()), QStringLiteral("Pago"));
            EXPECT_EQ(g.RG_TipoFrete->ItemIndex(), 0);
            // The company's own entity sends, locked.
            EXPECT_EQ(g.Remetente->Code()->text(), QString::number(kEntidadeEmpresa));
            EXPECT_EQ(g.Remetente->Description()->text(), QStringLiteral("Vale do Iguaçu Transportes"));
            EXPECT_TRUE(g.Remetente->Code()->isReadOnly());
            EXPECT_FALSE(g.Remetente->SearchButton()->isEnabled());
            g.SetActiveControl(g.Remetente->Code());
            g.PressKey(Qt::Key_F3);
            EXPECT_EQ(g.Remetente->Code()->text(), QString::number(kEntidadeEmpresa));
            if (c.automatico) {
                // The load's carrier, shown as its exit shows it.
                EXPECT_EQ(g.Transportadora->Code()->text(), QStringLiteral("2"));
                EXPECT_EQ(g.Transportadora->Description()->text(), QStringLiteral("Expresso Frio Paraná Ltda"));
                digita(g, g.NaturezaCargaAutomatico->Code(), "2");
                EXPECT_TRUE(g.RG_TipoFrete->Choose(1));
            } else {
                // A price of type 3 (tallow): its type goes, not the hidden group's "Carne".
                digita(g, g.PrecoFrete->Code(), "9763");
                EXPECT_EQ(g.Label_TipoFrete->text(), QStringLiteral("SEBO"));
                EXPECT_EQ(g.Edit_ValorTonelada->DisplayText(), QStringLiteral("41,75"));
                digita(g, g.NaturezaCarga->Code(), "1");
                EXPECT_EQ(g.NaturezaCarga->Description()->text(), QStringLiteral("CARNE BOVINA RESFRIADA"));
                digita(g, g.Transportadora->Code(), "2");
                g.Memo_Observacao->SetText(QStringLiteral("CARGA PALETIZADA"));
            }
            esperaLista();
            g.B_GerarFrete->Press();
        });
        EXPECT_EQ(valorSql("SELECT argumentos FROM public.t_gerar ORDER BY n DESC LIMIT 1"), c.argumentos);
        EXPECT_EQ(valorSql("SELECT notas FROM public.t_gerar ORDER BY n DESC LIMIT 1"), c.chave1);
    }
}

TEST_F(GerarFrete, GeneratingMakesOnePendingBillPerNoteWithItsTransportedNoteAndTheListShowsThem) {
    const long long maior = std::stoll(valorSql("SELECT COALESCE(max(numero_ctrc), 0) FROM velmo_pec.frete_ctrc"
                                                " WHERE codigo_empresa NOT IN (SELECT codigo_empresa FROM velmo_ven.parametros"
                                                " WHERE controla_ctrc_empresa = 1)"));
    std::vector<long long> listadas;
    gera(pedido({kNota1, kNota2, kNota3}), [&](TF_GerarFrete& g) {
        digita(g, g.PrecoFrete->Code(), "9761");
        digita(g, g.NaturezaCarga->Code(), "1");
        digita(g, g.Transportadora->Code(), "2");
        esperaLista(&listadas);
        g.B_GerarFrete->Press();
        EXPECT_FALSE(g.isVisible());
    });
    // Today's other pending bills are listed too.
    std::erase(listadas, 0);
    std::sort(listadas.begin(), listadas.end());
    EXPECT_EQ(listadas, (std::vector<long long>{kNota1, kNota2, kNota3}));
    // One bill per note, numbered on, each carrying its note; the notes stay under key 1.
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('/', f.sequencial_nota_saida, f.numero_ctrc - " + std::to_string(maior) +
                       ", f.serie, f.situacao, f.id_entidade_remetente, f.id_entidade_destinatario, f.id_preco_frete, f.tipo_preco,"
                       " f.quempaga, f.transportadora, f.id_natureza_carga, f.placa, n.numero_documento, n.modelo_nf),"
                       " ' ' ORDER BY f.sequencial_nota_saida)"
                       " FROM velmo_pec.frete_ctrc f JOIN velmo_pec.frete_ctrc_nota n ON n.id_frete_ctrc = f.id_frete_ctrc"
                       " WHERE f.sequencial_nota_saida IN (1361, 1362, 1363)"),
              "1361/1/U/P/6001/3/9761/1/0/2/1/ABC1D23/3361/55 1362/2/U/P/6001/4/9761/1/0/2/1/ABC1D23/3362/55 "
              "1363/3/U/P/6001/6/9761/1/0/2/1/ABC1D23/3363/55");
    EXPECT_EQ(db().scalar("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) FROM velmo.clausula_in WHERE chave = 1")
                  .toString(),
              QStringLiteral("1361,1362,1363"));
}

// The company's numbering rule, as a bill typed on the detail gets it: the highest number of the
// shared scope or of the company's own plus one, in its freight category's series; the next CT-e
// numbers in the CT-e series when it issues CT-e in production.
TEST_F(GerarFrete, TheBillsAreNumberedByTheCompanysRule) {
    adminSql("INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao) VALUES"
             " (136201, 2, 50000, '1', velmo.sysdate(), 'P'), (136202, 1, 77, 'CT', velmo.sysdate(), 'P');"
             "UPDATE velmo_ven.parametros SET serie_cte = 'CT', categoria_frete_saida = 2 WHERE codigo_empresa = 1;"
             "UPDATE velmo_ven.categoria_pedido SET serie = '7' WHERE sequencial_categoria_pedido = 2");
    const struct {
        const char* caso;
        const char* parametros;
        const char* maior;  // the highest number the rule starts from
        const char* serie;
    } casos[] = {
        {"numeração compartilhada", "controla_ctrc_empresa = 0, utiliza_cte = 0",
         "SELECT max(numero_ctrc) FROM velmo_pec.frete_ctrc WHERE codigo_empresa IN (1, 2)", "7"},
        {"numeração própria", "controla_ctrc_empresa = 1, utiliza_cte = 0",
         "SELECT max(numero_ctrc) FROM velmo_pec.frete_ctrc WHERE codigo_empresa = 1", "7"},
        {"CT-e em produção", "controla_ctrc_empresa = 1, utiliza_cte = 1, identificacao_ambiente_cte = 1",
         "SELECT max(numero_ctrc) FROM velmo_pec.frete_ctrc WHERE codigo_empresa = 1 AND serie = 'CT'", "CT"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        adminSql(std::string("UPDATE velmo_ven.parametros SET ") + c.parametros + " WHERE codigo_empresa = 1");
        const long long maior = std::stoll(valorSql(c.maior));
        gera(pedido({kNota1, kNota2}), [&](TF_GerarFrete& g) {
            digita(g, g.NaturezaCarga->Code(), "1");
            digita(g, g.Transportadora->Code(), "2");
            esperaLista();
            g.B_GerarFrete->Press();
        });
        EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('/', numero_ctrc - " + std::to_string(maior) + ", serie), ' '"
                           " ORDER BY sequencial_nota_saida) FROM (SELECT * FROM velmo_pec.frete_ctrc"
                           " WHERE sequencial_nota_saida IN (1361, 1362) ORDER BY id_frete_ctrc DESC LIMIT 2) f"),
                  std::string("1/") + c.serie + " 2/" + c.serie);
    }
}

// A carrier that is not a number stops the generation before anything is written (the notes of
// an earlier generation stay under key 1); a refusal of the package writes no bill and keeps the
// screen open, the list not shown.
TEST_F(GerarFrete, ABadCarrierOrARefusedGenerationWritesNothing) {
    velmo::LimpaClausulaIn(1);
    velmo::InsereClausulaIn(1, 4115LL);
    // Company 2 with a CNPJ no entity holds: it has no entity of its own.
    adminSql("UPDATE velmo_fis.empresa SET cgc = '98.765.432/0001-98' WHERE codigo_empresa = 2");
    const struct {
        const char* caso;
        int empresa;  // 2 has no entity of its own: no sender
        std::vector<long long> notas;
        const char *transportadora, *natureza;
        const char* mensagem;
    } casos[] = {
        {"transportadora vazia", 1, {kNota1, kNota2}, "", "1", "'' não é um valor inteiro válido"},
        {"transportadora com letras", 1, {kNota1, kNota2}, "RODO", "1", "'RODO' não é um valor inteiro válido"},
        {"sem natureza da carga", 1, {kNota1, kNota2}, "2", "", "id_natureza_carga"},
        {"sem remetente", 2, {kNota1, kNota2}, "2", "1", "id_entidade_remetente"},
        {"sem notas", 1, {}, "2", "1", "notas da chave 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        GeraFretesNotas p = pedido(c.notas);
        p.codigoEmpresa = c.empresa;
        gera(p, [&](TF_GerarFrete& g) {
            digita(g, g.NaturezaCarga->Code(), QString::fromUtf8(c.natureza));
            digita(g, g.Transportadora->Code(), QString::fromUtf8(c.transportadora));
            QString memo;
            esperaErro(memo);
            g.B_GerarFrete->Press();
            EXPECT_TRUE(memo.contains(QString::fromUtf8(c.mensagem))) << memo.toStdString();
            EXPECT_TRUE(g.isVisible());
        });
        EXPECT_EQ(fretesDaCarga(), "0");
        EXPECT_EQ(db().scalar("SELECT string_agg(CAST(numero AS text), ',') FROM velmo.clausula_in WHERE chave = 1").toString(),
                  QStringLiteral("4115"));
    }
}

TEST_F(GerarFrete, TheObservationsComeFromTheCompanyAndTheCarrier) {
    adminSql("UPDATE velmo_ven.parametros SET observacao_ctrc = NULL WHERE codigo_empresa = 2");
    gera(pedido({kNota1}), [&](TF_GerarFrete& g) {
        // The standard text replaces the memo (F8 in it does the same).
        g.Memo_Observacao->SetText(QStringLiteral("RASCUNHO"));
        g.SetActiveControl(g.Memo_Observacao);
        g.PressKey(Qt::Key_F8);
        EXPECT_EQ(g.Memo_Observacao->Text(), QStringLiteral("MERCADORIA REFRIGERADA: MANTER ENTRE 0 E 4 GRAUS."));

        const struct {
            const char* caso;
            const char* transportadora;
            const char* tipo;  // the refusal's kind, or null
            const char* texto;
        } casos[] = {
            {"sem transportadora", "", "warning", "Informe a Transportadora!"},
            {"transportadora zero", "0", "warning", "Informe a Transportadora!"},
            {"transportadora que recusa", "1", "information", "Observação não permitida para esta Transportadora! "},
            {"transportadora que aceita", "2", nullptr, nullptr},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            g.Memo_Observacao->SetText(QStringLiteral("CARGA PALETIZADA. "));
            digita(g, g.Transportadora->Code(), QString::fromUtf8(c.transportadora));
            if (c.tipo) script.Expect("MessageDlg", QString::fromUtf8(c.texto), int(mrOk));
            g.B_ObservacaoTransporte->Press();
            if (c.tipo) {
                EXPECT_EQ(script.shown.back().icon, QString::fromLatin1(c.tipo));
                EXPECT_EQ(script.shown.back().text, QString::fromUtf8(c.texto));
                EXPECT_EQ(g.ActiveControl(), g.Transportadora->Code());
                EXPECT_EQ(g.Memo_Observacao->Text(), QStringLiteral("CARGA PALETIZADA. "));
            } else {
                EXPECT_EQ(g.Memo_Observacao->Text(),
                          QStringLiteral("CARGA PALETIZADA. TRANSPORTE SUBCONTRATADO COM Expresso Frio Paraná Ltda, "
                                         "PROPRIETARIA DO VEICULO MARCA VOLVO, PLACA ABC1D23, UF PR"));
            }
        }
    });
    // A company without a standard text.
    GeraFretesNotas outra = pedido({kNota1});
    outra.codigoEmpresa = 2;
    gera(outra, [&](TF_GerarFrete& g) {
        g.Memo_Observacao->SetText(QStringLiteral("RASCUNHO"));
        script.Expect("MessageDlg", "Observação não cadastrada", int(mrOk));
        g.B_ObservacaoPadrao->Press();
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
        EXPECT_EQ(g.Memo_Observacao->Text(), QStringLiteral("RASCUNHO"));
    });
}

TEST_F(GerarFrete, APriceOfAnotherCompanyIsRefusedAndTheCarrierSearchListsOnlyThoseAcceptingTheObservation) {
    adminSql("INSERT INTO velmo_pec.preco_frete (id_preco_frete, codigo_empresa, complemento_cidade, tipo_frete, valor_frete)"
             " VALUES (13601, 2, 'SÃO PAULO - CAMPINAS', 2, 60.00)");
    gera(pedido({kNota1}), [&](TF_GerarFrete& g) {
        digita(g, g.PrecoFrete->Code(), "9762");
        EXPECT_EQ(g.PrecoFrete->Description()->text(), QStringLiteral("CASCAVEL - SÃO PAULO"));
        EXPECT_EQ(g.Label_TipoFrete->text(), QStringLiteral("CARNE"));
        g.SetActiveControl(g.PrecoFrete->Code());
        g.PrecoFrete->Code()->TypeText("13601");
        script.Expect("MessageDlg", "Código preço frete inválido!", int(mrOk));
        EXPECT_FALSE(g.SetActiveControl(g.Memo_Observacao));
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
        EXPECT_EQ(g.ActiveControl(), g.PrecoFrete->Code());
        g.PrecoFrete->Code()->TypeText("0");
        g.SetActiveControl(g.Memo_Observacao);
        EXPECT_TRUE(g.Label_TipoFrete->text().isEmpty());
        EXPECT_TRUE(g.PrecoFrete->Description()->text().isEmpty());
        EXPECT_EQ(g.Edit_ValorTonelada->DisplayText(), QStringLiteral("0,00"));

        // F3 in the carrier: the search lists only carrier 2; the one chosen goes in with its name.
        std::vector<long long> listadas;
        script.ExpectModal("F_PesquisaGlobal", [&listadas](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listadas.push_back(p.Query->Fields(1).AsInteger());
            p.Query->First();
            p.B_OK->Press();
        });
        g.SetActiveControl(g.Transportadora->Code());
        g.PressKey(Qt::Key_F3);
        EXPECT_EQ(listadas, std::vector<long long>{2});
        EXPECT_EQ(g.Transportadora->Code()->text(), QStringLiteral("2"));
        EXPECT_EQ(g.Transportadora->Description()->text(), QStringLiteral("Expresso Frio Paraná Ltda"));
        EXPECT_EQ(g.AceitaObsSubcontrato, 1);
    });
}

// The options of a load whose notes all have bills: editing lists the load's bills from the
// earliest one's day (its company) to today in every state; a load without bills lists none;
// "Gerar CTRC" opens the generation screen on the same notes.
TEST_F(GerarFrete, TheOptionsDialogEditsTheLoadsBillsOrGeneratesMore) {
    adminSql("INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao,"
             " id_entidade_remetente, id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega, id_natureza_carga,"
             " sequencial_nota_saida)"
             " SELECT 136000 + b.n, 1, 9000 + b.n, 'U', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - b.dias * interval '1 day',"
             " b.situacao, 1, 3, 1, 2, 1, b.nota FROM (VALUES (1, 2, 'P', 1361), (2, 6, 'I', 1362), (3, 0, 'C', 1363),"
             " (4, 1, 'P', 1115)) b(n, dias, situacao, nota)");
    const QDate hoje = hojeNoServidor();
    const struct {
        const char* caso;
        long long carga;
        std::vector<long long> fretes;
        int empresa;
        QDate de;
    } casos[] = {
        {"carga com fretes", kCarga, {136001, 136002, 136003}, 1, hoje.addDays(-6)},
        {"carga sem fretes", 10, {}, 0, QDate()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        GeraFretesNotas p = pedido({kNota1});
        p.sequencialRomaneio = c.carga;
        script.ExpectModal("F_Nota_Faturada_CTRC", [&](Form& f) {
            auto& o = static_cast<TF_Nota_Faturada_CTRC&>(f);
            EXPECT_EQ(o.Caption(), QStringLiteral("Opções"));
            EXPECT_EQ(o.RadioGroup1->Items().value(o.RadioGroup1->ItemIndex()), QStringLiteral("Editar CTRC"));
            EXPECT_TRUE(layout::Ok(o));
            layout::SavePicture(o, "nota_faturada_ctrc.png");
            script.ExpectModal("F_Fretes_CTRC", [&](Form& lf) {
                auto& l = static_cast<TF_Fretes_CTRC&>(lf);
                std::vector<long long> ids;
                for (int r = 0; r < l.DBGrid1->ViewRowCount(); ++r) ids.push_back(l.DBGrid1->ViewValue(r, "ID_FRETE_CTRC").toLongLong());
                std::sort(ids.begin(), ids.end());
                EXPECT_EQ(ids, c.fretes);
                EXPECT_TRUE(l.editar_frete);
                if (c.empresa) EXPECT_EQ(l.Empresa().toInt(), c.empresa);
                EXPECT_EQ(l.DataInicial->Date(), c.de);
                EXPECT_EQ(l.DataFinal->Date(), hoje);
                for (auto* caixa : {l.CheckBox_Pendentes, l.CheckBox_Impressos, l.CheckBox_Cancelados}) EXPECT_TRUE(caixa->Checked());
                l.B_Sair->Press();
            });
            o.SpeedButton2->Press();
        });
        ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaFaturadaCTRC), nullptr, p);
        EXPECT_TRUE(script.Done());
    }
    script.ExpectModal("F_Nota_Faturada_CTRC", [&](Form& f) {
        auto& o = static_cast<TF_Nota_Faturada_CTRC&>(f);
        EXPECT_TRUE(o.RadioGroup1->Choose(1));
        script.ExpectModal("F_GerarFrete", [](Form& g) {
            EXPECT_EQ(static_cast<TF_GerarFrete&>(g).Pedido().notas.size(), 1u);
            static_cast<TF_GerarFrete&>(g).B_Sair->Press();
        });
        o.SpeedButton2->Press();
    });
    ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaFaturadaCTRC), nullptr, pedido({kNota1}));
}

// The freight button of the invoiced-notes screen on the demo's billed load 9 (shown by the
// demo's configuration): no note ticked, notes without a bill, every note with one.
TEST_F(GerarFrete, TheInvoicedNotesButtonOpensTheScreenItsCaptionNames) {
    // The screen lists the notes for a clerk of the staff.
    adminSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) SELECT 13601, 'VELMO_LOGIN', 'Faturista'"
             " WHERE NOT EXISTS (SELECT 1 FROM velmo_rh.funcionario WHERE upper(username) = 'VELMO_LOGIN')");
    invoicing::RegistraNotaFaturada();
    notasteste::MostraNotasDaCargaFaturada();
    auto& nf = *invoicing::F_Nota_Faturada;
    ASSERT_FALSE(nf.b_Exportacao_Frete->isHidden());
    EXPECT_EQ(nf.b_Exportacao_Frete->text(), QStringLiteral("Gerar CTRC"));

    // A valid note current, none ticked.
    notasteste::SelecionaNotas({1115});
    nf.DBGrid1->View()->clearSelection();
    ASSERT_TRUE(nf.b_Exportacao_Frete->isEnabled());
    script.Expect("MessageDlg", "ATENÇÃO: É necessário selecionar a(s) nota(s) !", int(mrOk));
    nf.b_Exportacao_Frete->Press();
    EXPECT_EQ(script.shown.back().icon, QStringLiteral("information"));

    notasteste::SelecionaNotas({1116, 1115});
    script.ExpectModal("F_GerarFrete", [](Form& f) {
        auto& g = static_cast<TF_GerarFrete&>(f);
        EXPECT_EQ(g.Pedido().sequencialRomaneio, demo::RomaneioFaturado);
        EXPECT_EQ(g.Pedido().codigoEmpresa, 1);
        std::vector<std::pair<long long, long long>> notas;
        for (const auto& n : g.Pedido().notas) notas.push_back({n.sequencialNotaSaida, n.sequencialPedido});
        std::sort(notas.begin(), notas.end());
        EXPECT_EQ(notas, (std::vector<std::pair<long long, long long>>{{1115, 115}, {1116, 116}}));
        // The load's payer "E".
        EXPECT_EQ(g.RG_QuemPaga->ItemIndex(), 0);
        g.B_Sair->Press();
    });
    nf.b_Exportacao_Frete->Press();
    EXPECT_TRUE(script.Done());

    // Every valid note of the load gets a bill (cancelled and returned ones do not count).
    adminSql("INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, sequencial_nota_saida)"
             " SELECT 136100 + row_number() OVER (), 1, 9100 + row_number() OVER (), 'U', sequencial_nota_saida"
             " FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9 AND situacao NOT IN ('C', 'R')");
    script.ExpectModal("F_GerarFrete", [](Form& f) { static_cast<TF_GerarFrete&>(f).B_Sair->Press(); });
    nf.b_Exportacao_Frete->Press();
    EXPECT_EQ(nf.b_Exportacao_Frete->text(), QStringLiteral("CTRC"));
    script.ExpectModal("F_Nota_Faturada_CTRC", [](Form& f) { static_cast<TF_Nota_Faturada_CTRC&>(f).SpeedButton1->Press(); });
    nf.b_Exportacao_Frete->Press();
    EXPECT_TRUE(script.Done());
}
