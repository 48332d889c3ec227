// The payable title screen's read-only history and its occurrences on a clone of the demo: the
// dollar title "HP-3690" (a payment, a reversal, two title-updating occurrences), the advance
// "HP-3691" and the title "HP-3692" it paid. The clerk opens the title from the list, clicks the
// tabs and buttons and answers the dialogs.
#include <gtest/gtest.h>

#include <QTableView>
#include <QTemporaryDir>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "fixtures/PdfTexto.h"
#include "fixtures/Saida.h"
#include "frame/U_PesquisaGlobal.h"
#include "payables/AbreTitulo.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/print/Report.h"

using namespace platform::ui;
using payables::TF_Titulo_Pagar;
using payables::TF_Titulo_Pagar_Detalhe;
using Editor = payables::TF_Titulo_Pagar_Detalhe_Ocorrencia;

namespace historicotest {

// Millimetres to pixels at 96 per inch: 21.96 mm gives 21.96 * 96 / 25.4 = 83.0.
double mm(double v) { return v * 96.0 / 25.4; }

// Returns the text the grid displays, so amounts are compared in their Brazilian format, such as
// "1.800,00". `linha` is a row as shown on screen, not a record number; see CellStyle below, which
// needs the record.
QString celula(Grid* g, int linha, int coluna) { return g->View()->model()->index(linha, coluna).data().toString(); }

class HistoricoPagamento : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        payables::RegistraDialogosOcorrencia();
    }
    // The list goes before the base fixture is torn down. The pointer is null when no title was
    // opened or the list is already gone, and then there is nothing to free.
    void TearDown() override {
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    // The title opened with "&Altera" of its list; `ver` drives the detail, which is then left.
    void abre(long long chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& ver, int devolucao = 0) {
        // The checks of a test run inside `ver`, while the detail is still open. A failed ASSERT
        // there returns from the lambda alone, so the code after the call still runs. `devolucao`
        // stays 0 except in the returns-mode test, which passes 1.
        titulopagarteste::abreTitulo(script, lista, chave, ver, devolucao);
    }
    // The occurrence editor opened with "Adiciona"; `digita` fills it, then "Grava" is pressed
    // unless the editor was closed; one still open (a refused save) is left with "&Sair",
    // giving up what was typed.
    void adiciona(TF_Titulo_Pagar_Detalhe& d, const std::function<void(Editor&)>& digita, bool grava = true) {
        // Registered before the button is pressed, because the press opens the editor modally and
        // the script has to be ready to answer it. `digita` and `grava` are captured by value, so
        // the stored callback owns its copies.
        script.ExpectModal("F_Titulo_Pagar_Detalhe_Ocorrencia", [this, digita, grava](Form& f) {
            auto& e = static_cast<Editor&>(f);
            digita(e);
            // `digita` may have closed the editor itself; pressing "Grava" is then skipped.
            if (grava && e.isVisible()) e.B_Grava->Press();
            testes::saiSemGravar(script, e);
        });
        d.b_AdicionaOcorrencia->Press();
    }
    // A code typed in the occurrence field and left for the observation.
    static void ocorrencia(Editor& e, const char* codigo) {
        // The code field must have the focus first, since leaving it is what makes the editor look
        // the code up.
        e.SetActiveControl(e.DBEdit1);
        e.DBEdit1->TypeText(QString::fromLatin1(codigo));
        // This move triggers the lookup and the permission check, so a dialog a test expects from
        // them has to be registered before calling this helper. When the kind is refused, the
        // focus ends up back in the code field.
        e.SetActiveControl(e.DBMemo_Observacao);
    }
    // The grid row of an occurrence, clicked.
    void clicaOcorrencia(TF_Titulo_Pagar_Detalhe& d, long long id, int coluna = 1) {
        // The row is found by the id shown in column 0, so callers need not know where the
        // occurrence is listed. `coluna` matters to the viewer test: a click on column 4 opens the
        // observation, one on column 5 does not.
        for (int r = 0; r < d.DBGrid4->ViewRowCount(); ++r)
            if (celula(d.DBGrid4, r, 0) == QString::number(id)) {
                testes::clicaCelula(d.DBGrid4, r, coluna);
                return;
            }
        // The failure is recorded but the test goes on, so a button pressed next acts on whatever
        // row was current before.
        ADD_FAILURE() << "occurrence " << id << " not listed";
    }
    std::string complementos(long long titulo) {
        // Gives the whole history as "kind:complement" pairs in creation order, ties settled by
        // id, for example "3690:15012027,3692:.". One comparison thus catches a missing, extra,
        // changed or reordered row. A row whose complement is NULL drops out, because the
        // concatenation is NULL and string_agg skips it.
        return valorSql("SELECT string_agg(id_ocorrencia_pagar || ':' || complemento, ',' ORDER BY data_criacao, id_historico_ocorrencia) "
                        "FROM velmo_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = " + std::to_string(titulo));
    }
    void podeExcluir() {
        // The flag is looked up through the employee whose username is the login the tests run
        // under. A test that does not call this has its deletions refused.
        adminSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, permite_excluir_ocorrencia) "
                 "VALUES (3699, 'VELMO_LOGIN', 'Faturista', 1)");
    }
    // A QPointer turns null when the list is destroyed elsewhere, which keeps TearDown from
    // freeing it a second time.
    QPointer<TF_Titulo_Pagar> lista;
};

TEST_F(HistoricoPagamento, TheHistoryListsEverySourceAReversalTwiceAndTheOpenAmountOfTheDay) {
    // Beside the demo's payment and reversal: an invoice payment through a title, a goods-return
    // abatement from receivables and an invoice payment waiting for approval.
    adminSql("INSERT INTO velmo_fin.pagamento_fatura (sequencial_titulo_pagar, data_pagamento, valor_bruto, valor_liquido, "
             "sequencial_titulo_fatura, data_criacao) VALUES (3690, current_date - 2, 50, 50, 3692, current_date - 2);"
             "INSERT INTO velmo_fin.pagamento_fatura (sequencial_titulo_pagar, data_pagamento, valor_bruto, valor_liquido, "
             "nota_devolucao, origem_lancamento, data_criacao) VALUES (3690, current_date - 1, 20, 20, 7788, 'LTR', current_date - 1);"
             "INSERT INTO velmo_ger.pagamento_fatura_wf (sequencial_titulo_pagar, data_pagamento, valor_bruto, valor_liquido, "
             "sequencial_titulo_fatura, data_criacao) VALUES (3690, current_date, 30, 30, 3692, current_date)");
    abre(3690, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheet3));
        Grid* g = d.DBGrid1;
        // Fatal on purpose of the loop below, which reads exactly six rows.
        ASSERT_EQ(g->ViewRowCount(), 6);
        // Finds a column by its field name, so the checks do not depend on the column order. An
        // unknown field gives -1.
        const auto coluna = [g](const char* campo) {
            for (size_t i = 0; i < g->Columns().size(); ++i)
                if (g->Columns()[i].FieldName == QLatin1String(campo)) return int(i);
            return -1;
        };
        // One entry for each grid row, from top to bottom. The payment that was later reversed
        // keeps its own line, and the reversal follows with the same positive amount; red text is
        // what tells the two apart.
        const struct {
            const char* situacao;
            const char* documento;
            const char* liquido;
            const char* conciliado;
            const char* origem;
            bool vermelho;
        } linhas[] = {
            {"Aprovado", "(DEB) 3690", "200,00", "*", "Pagar", false},   // the payment
            {"Aprovado", "3691", "100,00", "", "Pagar", false},           // the payment reversed later
            {"Aprovado", "3692", "100,00", "", "Pagar", true},            // its reversal
            {"Aprovado", "(TIT) HP-3692", "50,00", "", "Pagar", false},
            {"Aprovado", "(DEV-NF: 7788)", "20,00", "", "Receber", false},
            {"Aguardando Aprovação", "(TIT) HP-3692", "30,00", "", "Pagar", false},
        };
        for (int r = 0; r < 6; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(celula(g, r, coluna("SITUACAO")), QString::fromUtf8(linhas[r].situacao));
            // Surrounding blanks are dropped here, unlike in the other columns, so padding in the
            // document text does not count.
            EXPECT_EQ(celula(g, r, coluna("DOCUMENTO")).trimmed(), QString::fromUtf8(linhas[r].documento));
            EXPECT_EQ(celula(g, r, coluna("VALOR_LIQUIDO")), QString::fromUtf8(linhas[r].liquido));
            EXPECT_EQ(celula(g, r, coluna("CONCILIADO")), QString::fromUtf8(linhas[r].conciliado));
            EXPECT_EQ(celula(g, r, coluna("DESCRICAO_ORIGEM_LANCAMENTO")), QString::fromUtf8(linhas[r].origem));
            // CellStyle takes a record number while `r` is a row of the view, hence the
            // translation.
            EXPECT_EQ(g->CellStyle(g->RecordOfViewRow(r), 1).Text, QColor(linhas[r].vermelho ? Qt::red : Qt::black));
        }
        EXPECT_EQ(celula(g, 0, coluna("CODIGO_BANCO")), QStringLiteral("237"));
        EXPECT_EQ(celula(g, 0, coluna("NUMERO_CONTA")), QStringLiteral("45120"));
        // The reversal takes back what it undid: 200 + 100 - 100 + 50 + 20; the pending payment waits.
        EXPECT_EQ(d.Q_Baixa->FieldByName(QStringLiteral("VALOR_LIQUIDADO")).AsString(), QStringLiteral("270"));
        // Open: (500,00 - 200,00 liquidated in dollars) at today's 5,4321.
        EXPECT_EQ(d.lbValorEmAberto->Caption(), QStringLiteral("1.629,63"));
    });
}

TEST_F(HistoricoPagamento, TheCurrencyPanelsAndTheOpenAmountOfATitleWithoutSettlements) {
    // A dollar title and one in national currency. The second has no settlement, so its full
    // 300,00 is open.
    const struct {
        long long titulo;
        bool estrangeira;
        const char* aberto;
    } casos[] = {{3690, true, "1.629,63"}, {3692, false, "300,00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        abre(c.titulo, [&](TF_Titulo_Pagar_Detalhe& d) {
            ASSERT_TRUE(testes::clicaAba(d.TabSheet3));
            EXPECT_TRUE(d.pLegenda->isVisible());
            EXPECT_TRUE(d.pMoedaNacional->isVisible());
            // The quotation and foreign-currency panels come and go together, depending on the
            // title's currency alone.
            EXPECT_EQ(d.pCotacao->isVisible(), c.estrangeira);
            EXPECT_EQ(d.pMoedaEstrangeira->isVisible(), c.estrangeira);
            if (c.estrangeira) {
                // With all four panels shown they sit side by side: the legend at 0, the national
                // panel at 185 with a width of 409, so it ends at 594, then the quotation at 602
                // and the foreign panel at 680.
                EXPECT_EQ(d.pCotacao->x(), 602);
                EXPECT_EQ(d.pMoedaEstrangeira->x(), 680);
                EXPECT_EQ(d.pMoedaNacional->x(), 185);
                EXPECT_EQ(d.pLegenda->x(), 0);
                EXPECT_EQ(d.pMoedaNacional->width(), 409);
            } else {
                // Without the two foreign panels the national one widens from 409 to 608 to take
                // up their room.
                EXPECT_EQ(d.pMoedaNacional->width(), 608);
                // Nothing settled: the print has nothing to print.
                EXPECT_EQ(d.DBGrid1->ViewRowCount(), 0);
                EXPECT_FALSE(d.B_Imprime->isEnabled());
            }
            EXPECT_EQ(d.lbValorEmAberto->Caption(), QString::fromLatin1(c.aberto));
        });
    }
}

TEST_F(HistoricoPagamento, ThePrintedHistoryFitsItsSummaryToTheCurrenciesShown) {
    // Gives the title a history row, since its print button is disabled while the history is
    // empty. It also lowers the open amount from 300,00 to the 180,00 expected below.
    adminSql("INSERT INTO velmo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor, "
             "valor_liquido, usuario, codigo_tipo_baixa) VALUES (3699, 3692, current_date, 120, 120, 'VELMO_LOGIN', 1)");
    // The folder and its PDFs are deleted when the test ends, so each file has to be read before
    // that.
    QTemporaryDir pasta;
    // `emAberto` is the height in millimetres at which the open amount is printed in the summary.
    // The dollar title also has a foreign settled line, which pushes the amount down from 21.96 to
    // 26.19 mm, about 16 pixels.
    const struct {
        long long titulo;
        bool estrangeira;
        double emAberto;
        const char* aberto;
    } casos[] = {{3692, false, 21.96, "180,00"}, {3690, true, 26.19, "1.629,63"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        const QString pdf = pasta.filePath(QStringLiteral("historico-%1.pdf").arg(c.titulo));
        abre(c.titulo, [&](TF_Titulo_Pagar_Detalhe& d) {
            ASSERT_TRUE(testes::clicaAba(d.TabSheet3));
            // The PDF is saved while the preview is open, and the preview is closed afterwards.
            // This has to be registered before "Imprime" is pressed, and the file must exist by
            // the time its text is read below.
            script.ExpectModal("F_Preview", [&](Form& p) {
                d.RB_HistoricoPagamento->SalvarPdf(pdf);
                p.SetModalResult(mrOk);
            });
            d.B_Imprime->Press();
            auto* sumario = d.RB_HistoricoPagamento->banda(platform::print::TipoBanda::Sumario);
            // The tolerance of a hundredth of a pixel absorbs the rounding of the conversion from
            // millimetres.
            EXPECT_NEAR(sumario->elemento(QStringLiteral("lbEmAberto"))->top, mm(c.emAberto), 0.01);
            EXPECT_EQ(sumario->elemento(QStringLiteral("lbLiquidadoEstrangeiro"))->visivel, c.estrangeira);
        });
        const QString texto = testpdf::textoDoPdf(pdf);
        for (const char* parte : {"Histórico Pagamento", "VELMO - Sistemas Corporativos (RB)", "Emissão :", "Conc.", "Acréscimos", "Documento",
                                  "Original", "Atualizado", "Em Aberto", "Página: 1"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(parte))) << parte << "\n" << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromLatin1(c.aberto))) << texto.toStdString();
        // The word appears once for each currency in the summary, so a foreign line that was
        // hidden but still printed would show up here as a count of 2.
        EXPECT_EQ(texto.count(QStringLiteral("Liquidado")), c.estrangeira ? 2 : 1) << texto.toStdString();
    }
}

TEST_F(HistoricoPagamento, TheAdvanceBalanceAndTheTitlesItPaid) {
    abre(3691, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheet6));
        // 1.000,00 less 300,00 paid with it and 150,00 on a note's due date.
        EXPECT_EQ(d.DBText_ValorAdiantamento->Caption(), QStringLiteral("1.000,00"));
        // 300,00 + 150,00 = 450,00; with nothing refunded, the balance is 1.000,00 - 450,00 =
        // 550,00.
        EXPECT_EQ(d.DBText_Compensado->Caption(), QStringLiteral("450,00"));
        EXPECT_EQ(d.DBText_Ressarcido->Caption(), QStringLiteral("0,00"));
        EXPECT_EQ(d.DBText_Saldo->Caption(), QStringLiteral("550,00"));
        // The grid lists the title paid with the advance. The 150,00 on the note's due date counts
        // in the compensated sum but has no row here.
        ASSERT_EQ(d.DBGrid_TipoBaixa->ViewRowCount(), 1);
        EXPECT_EQ(celula(d.DBGrid_TipoBaixa, 0, 1), QStringLiteral("HP-3692"));
    });
}

TEST_F(HistoricoPagamento, TheEditorShapesTheComplementByTheKind) {
    // `digitado` is null where nothing is typed, either because the editor fills the complement in
    // itself or because the field is closed. The typed date "15/01/2027" is stored as "15012027",
    // without the separators of its mask.
    const struct {
        const char* codigo;
        const char* digitado;  // typed into the complement, when it is open
        const char* gravado;
        bool aberto;
        const char* mascara;
    } casos[] = {
        {"3690", "15/01/2027", "15012027", true, "99/99/9999;_"},  // a date
        {"3691", nullptr, "HP-3690", true, ""},                     // the title's number
        {"3693", nullptr, "B-3690", true, ""},                      // the bank's number of the title
        {"3694", nullptr, ".", false, ""},                          // a complement of no value
        {"3692", nullptr, ".", false, ""},                          // a kind without complement
    };
    // Clears the title-updating flag of every kind, so none of the occurrences saved below counts
    // as one that changes the title.
    adminSql("UPDATE velmo_fin.ocorrencia_pagar SET atualiza_titulo = 0");
    // The starting history, to which each save adds one pair. Appending at the end is right
    // because a new occurrence has the latest creation time and therefore sorts last.
    std::string esperado = complementos(3690);
    abre(3690, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheet5));
        for (const auto& c : casos) {
            SCOPED_TRACE(c.codigo);
            adiciona(d, [&](Editor& e) {
                // The date is not open to typing, whatever the kind.
                EXPECT_FALSE(e.DBEdit_Data->isEnabled());
                ocorrencia(e, c.codigo);
                EXPECT_EQ(e.AdrockMaskEdit1->isEnabled(), c.aberto);
                // The mask follows the kind: the date kind sets one and the others leave it empty.
                EXPECT_EQ(e.AdrockMaskEdit1->inputMask(), QString::fromLatin1(c.mascara));
                EXPECT_FALSE(e.DBText_Descricao->Caption().isEmpty());
                if (c.digitado) {
                    // The helper left the focus in the observation, so it is moved to the
                    // complement before typing.
                    e.SetActiveControl(e.AdrockMaskEdit1);
                    e.AdrockMaskEdit1->TypeText(QString::fromLatin1(c.digitado));
                }
            });
            esperado += std::string(",") + c.codigo + ":" + c.gravado;
            EXPECT_EQ(complementos(3690), esperado);
        }
        // What the database changed on the title while the occurrence was stored shows afterwards.
        adiciona(d, [&](Editor& e) {
            ocorrencia(e, "3692");
            // Changed from inside the editor's callback, before "Grava" is pressed. The open title
            // was loaded with the old number, so the new one can appear only if the screen reads
            // the title again after the save.
            adminSql("UPDATE velmo_fin.titulo_pagar SET numero_titulo_banco = 'B-3690-2' WHERE id_titulo_pagar = 3690");
        });
        esperado += ",3692:.";
        EXPECT_EQ(d.DBEdit_NumeroBanco->text(), QStringLiteral("B-3690-2"));
        // Reading the title again must not take the clerk out of editing it.
        EXPECT_TRUE(d.MainTable->Editing());
        // The list shows what was stored, the last one at the end.
        EXPECT_EQ(celula(d.DBGrid4, d.DBGrid4->ViewRowCount() - 1, 4), QStringLiteral("Aviso ao Fornecedor"));
        EXPECT_EQ(celula(d.DBGrid4, d.DBGrid4->ViewRowCount() - 1, 2), QStringLiteral("VELMO_LOGIN"));
    });
}

TEST_F(HistoricoPagamento, AnOccurrenceNeedsAComplementAndAKindTheUserMayUse) {
    // A row naming another user closes kind 3693 to the login of the test. Kinds 3690 and 3692 get
    // no row here and stay usable.
    adminSql("INSERT INTO velmo_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario) VALUES (3693, 'OUTRO_USUARIO')");
    // Compared again at the end: none of the three attempts may leave a row behind.
    const std::string antes = complementos(3690);
    abre(3690, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheet5));
        // A date kind left empty.
        adiciona(d, [&](Editor& e) {
            ocorrencia(e, "3690");
            // Raised by "Grava", which the helper presses after this callback. The refused save
            // leaves the editor open, and the helper then leaves it without saving.
            script.Expect("MessageDlg", "Por Favor informe o Complemento!", int(mrOk));
        });
        // An unknown code clears the description and leaves the complement as it was.
        adiciona(
            d,
            [&](Editor& e) {
                // A valid kind comes first, so that there is a description to clear and a closed
                // complement of "." to keep.
                ocorrencia(e, "3692");
                ASSERT_EQ(e.DBText_Descricao->Caption(), QStringLiteral("Aviso ao Fornecedor"));
                ocorrencia(e, "9999");
                EXPECT_TRUE(e.DBText_Descricao->Caption().isEmpty());
                EXPECT_EQ(e.AdrockMaskEdit1->Text(), QStringLiteral("."));
                EXPECT_FALSE(e.AdrockMaskEdit1->isEnabled());
            },
            false);
        // A kind of another user: refused on leaving the field, the focus kept there.
        adiciona(
            d,
            [&](Editor& e) {
                // Registered before the code is typed, because the refusal appears as soon as the
                // helper leaves the field.
                script.Expect("MessageDlg",
                              "Operação não permitida! Usuário: \"VELMO_LOGIN\", não tem permissão na oocorrencia a pagar: "
                              "\"Número do Título no Banco\".  Por favor, verifique!",
                              int(mrOk));
                ocorrencia(e, "3693");
                EXPECT_EQ(e.ActiveControl(), e.DBEdit1);
                // The search offers only the kinds the user may use.
                QStringList oferecidas;
                script.ExpectModal("F_PesquisaGlobal", [&](Form& p) {
                    auto& s = static_cast<velmo::TF_PesquisaGlobal&>(p);
                    // Collects the codes on offer by walking the query to its end; the click that
                    // follows puts it back on a row, the one of kind 3692.
                    for (s.Query->First(); !s.Query->Eof(); s.Query->Next()) oferecidas << s.Query->Fields(1).AsString();
                    ASSERT_TRUE(testes::clicaLinhaCom(s.DBGrid1, *s.Query, QStringLiteral("Código"), 3692));
                    s.B_OK->Press();
                });
                // The list of offered codes is filled during this press, so it can be checked only
                // afterwards. The chosen code also replaces the refused one and brings its
                // description.
                e.b_ocorrencia->Press();
                EXPECT_FALSE(oferecidas.contains(QStringLiteral("3693"))) << oferecidas.join(',').toStdString();
                EXPECT_TRUE(oferecidas.contains(QStringLiteral("3690")));
                EXPECT_EQ(e.DBText_Descricao->Caption(), QStringLiteral("Aviso ao Fornecedor"));
            },
            false);
    });
    EXPECT_EQ(complementos(3690), antes);
}

TEST_F(HistoricoPagamento, DeletingNeedsTheFlagSparesLogisticsAndFixedDayRowsAndGoesLastInFirstOut) {
    const char kSemDireito[] = "Usuário não possui permissão para excluir a Ocorrência !";
    const char kOrdem[] = "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                          "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.";
    // Two more rows of kind 3692: 3697 is tied to a logistics occurrence, and 3698 carries an
    // entry note and origin 'A', the mark of a row generated by the fixed-day rule. Neither can be
    // deleted here, even with the flag.
    adminSql("INSERT INTO velmo_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, data, "
             "complemento, observacao, data_criacao, sequencial_nota_entrada, origem) VALUES "
             "(3697, 3692, 3690, current_date, '.', 'Entrega avariada', current_date - 5, NULL, NULL), "
             "(3698, 3692, 3690, current_date, '.', '(CVF) Vencimento em dia fixo', current_date - 5, 26801, 'A');"
             "INSERT INTO velmo_fin.ocorrencia_logistica (id_ocorrencia_logistica, id_historico_ocorrencia) VALUES (3697, 3697)");
    abre(3690, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheet5));
        clicaOcorrencia(d, 3691);
        // Without the flag the refusal comes at once, with no question before it.
        script.Expect("MessageDlg", QString::fromUtf8(kSemDireito), int(mrOk));
        d.b_ExcluiOcorrencia->Press();
        // The grid's pop-up menu does the same.
        script.Expect("MessageDlg", QString::fromUtf8(kSemDireito), int(mrOk));
        d.Exclui_Ocorrencia->Click();
    });
    podeExcluir();
    // The order of the cases matters. 3690 is refused while the newer 3691 exists; once 3691 is
    // deleted, the same 3690 can go.
    const struct {
        long long id;
        const char* recusa;  // null: deleted
    } casos[] = {
        {3697, "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (3697). Por favor, efetue a exclusão pela tela de "
               "Ocorrência de Logística."},
        {3698, "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. Por favor verifique."},
        {3690, kOrdem},
        {3691, nullptr},
        {3690, nullptr},
    };
    abre(3690, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheet5));
        for (const auto& c : casos) {
            SCOPED_TRACE(c.id);
            clicaOcorrencia(d, c.id);
            // The button deletes the dataset's current record, so this makes sure the click on the
            // grid moved the dataset too.
            ASSERT_EQ(d.Q_HistoricoOcorrencia->FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).AsInteger(), c.id);
            // Logistics rows are refused before the question, the others after it.
            if (c.id != 3697) script.Expect("MessageDlg", "", int(mrYes));
            // For 3698 and the first try of 3690 two dialogs follow each other, the question
            // answered with Yes and then the refusal, so they are registered in that order.
            if (c.recusa) script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
            d.b_ExcluiOcorrencia->Press();
            EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.historico_ocorrencia WHERE id_historico_ocorrencia = " + std::to_string(c.id)),
                      c.recusa ? "1" : "0");
        }
        // Four rows at the start less the two deleted leaves 3697 and 3698.
        EXPECT_EQ(d.DBGrid4->ViewRowCount(), 2);
    });
}

TEST_F(HistoricoPagamento, InReturnsModeADeletionIsWrittenWithTheReturnsTransaction) {
    podeExcluir();
    // Opened before the title, so the deletion joins a transaction that the screen did not start
    // and must not end.
    db().startTransaction();  // the goods return's own
    abre(
        3690,
        [&](TF_Titulo_Pagar_Detalhe& d) {
            ASSERT_TRUE(testes::clicaAba(d.TabSheet5));
            // The older title-updating occurrence still waits for the newer.
            clicaOcorrencia(d, 3690);
            // No question is registered for either deletion in this mode: the refused one shows
            // this message directly and the accepted one shows nothing.
            script.Expect("MessageDlg", "Exclusão Não Permitida!", int(mrOk));
            d.b_ExcluiOcorrencia->Press();
            clicaOcorrencia(d, 3691);
            d.b_ExcluiOcorrencia->Press();
            EXPECT_EQ(d.DBGrid4->ViewRowCount(), 1);
        },
        1);
    // The screen has to leave the transaction open; the commit belongs to whoever started it. The
    // remaining row is read after that commit.
    ASSERT_TRUE(db().inTransaction());
    db().commit();
    EXPECT_EQ(valorSql("SELECT string_agg(CAST(id_historico_ocorrencia AS varchar), ',') FROM velmo_fin.historico_ocorrencia "
                       "WHERE sequencial_titulo_pagar = 3690"),
              "3690");
}

TEST_F(HistoricoPagamento, TheGridShowsTheFirst250CharactersAndTheViewerTheWholeObservation) {
    abre(3690, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheet5));
        QString visto;
        // The text is copied out while the viewer exists, because it cannot be read once the
        // viewer has closed.
        script.ExpectModal("F_Titulo_Pagar_Ocorrencia", [&](Form& f) {
            visto = static_cast<payables::TF_Titulo_Pagar_Ocorrencia&>(f).mObservacao->Text();
            f.SetModalResult(mrOk);
        });
        // Column 4 opens the viewer during the click itself, so `visto` is already filled on the
        // next line.
        clicaOcorrencia(d, 3690, 4);
        EXPECT_EQ(visto.size(), 1000);
        EXPECT_TRUE(visto.startsWith(QStringLiteral("Prorrogado a pedido do fornecedor.")));
        EXPECT_EQ(celula(d.DBGrid4, 0, 6).size(), 250);
        // Another column opens nothing.
        clicaOcorrencia(d, 3690, 5);
        // The history goes on taking occurrences after the viewer.
        adiciona(d, [&](Editor& e) { ocorrencia(e, "3692"); });
        EXPECT_EQ(d.DBGrid4->ViewRowCount(), 3);
    });
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = 3690"), "3");
    // Saving another occurrence must not write the grid's shortened 250 characters back over the
    // stored observation.
    EXPECT_EQ(valorSql("SELECT length(observacao) FROM velmo_fin.historico_ocorrencia WHERE id_historico_ocorrencia = 3690"), "1000");
}

TEST_F(HistoricoPagamento, TheNotesDueDatesListItsTitlesWithWhatIsOpenAndPaid) {
    // Settles 300 of the title's 1.800,00, which leaves the 1.500,00 open that the dialog shows in
    // column 7.
    adminSql("INSERT INTO velmo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor) "
             "VALUES (3698, 26801, current_date, 300)");
    abre(26801, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheet6));
        ASSERT_GT(d.DBGrid_NotaEntrada->ViewRowCount(), 0);
        // The note is selected first, since the due-dates button is pressed for the row chosen in
        // this grid.
        testes::clicaLinha(d.DBGrid_NotaEntrada, 0);
        script.ExpectModal("F_Titulo_Pagar_Vencimentos_Notas_Entrada", [&](Form& f) {
            auto* g = static_cast<payables::TF_Titulo_Pagar_Vencimentos_Notas_Entrada&>(f).DBGrid1;
            ASSERT_EQ(g->ViewRowCount(), 1);
            EXPECT_EQ(celula(g, 0, 0), QStringLiteral("Notas de Entradas"));
            EXPECT_EQ(celula(g, 0, 3), QStringLiteral("OR-2681"));
            EXPECT_EQ(celula(g, 0, 6), QStringLiteral("1.800,00"));
            EXPECT_EQ(celula(g, 0, 7), QStringLiteral("1.500,00"));
            EXPECT_EQ(celula(g, 0, 8), QStringLiteral("300,00"));
            f.SetModalResult(mrOk);
        });
        d.b_Vencimentos->Press();
    });
}

TEST_F(HistoricoPagamento, TheConversionListsItsOriginsAndDestinationsWithTheTitleInNavyBold) {
    abre(26806, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.tbs_Conversao));
        // This is the number of the conversion, not of the open title, which is 26806.
        EXPECT_EQ(d.DBText_Conversao->Caption(), QStringLiteral("26801"));
        EXPECT_EQ(d.DBText_ValorConversao->Caption(), QStringLiteral("600,00"));
        ASSERT_EQ(d.DBGrid_ConversaoOrigem->ViewRowCount(), 1);
        ASSERT_EQ(d.DBGrid_ConversaoDestino->ViewRowCount(), 1);
        EXPECT_EQ(celula(d.DBGrid_ConversaoOrigem, 0, 7), QStringLiteral("OR-2685"));
        EXPECT_EQ(celula(d.DBGrid_ConversaoOrigem, 0, 4), QStringLiteral("600,00"));
        EXPECT_EQ(celula(d.DBGrid_ConversaoDestino, 0, 7), QStringLiteral("OR-2686"));
        EXPECT_EQ(celula(d.DBGrid_ConversaoDestino, 0, 10), QStringLiteral("TIT"));
        // The open title is the destination OR-2686, so its row is the one set in navy bold; the
        // origin OR-2685 keeps plain black.
        const GridCellStyle origem = d.DBGrid_ConversaoOrigem->CellStyle(0, 1), destino = d.DBGrid_ConversaoDestino->CellStyle(0, 1);
        EXPECT_EQ(origem.Text, QColor(Qt::black));
        EXPECT_EQ(origem.Bold, false);
        EXPECT_EQ(destino.Text, QColor(Qt::darkBlue));
        EXPECT_EQ(destino.Bold, true);
    });
}

TEST_F(HistoricoPagamento, CancelledSettlementsNewestFirstAndTheSalesOrderOfAnOffsetTitle) {
    // The third row is the newest but has type 'R', so it must not be listed on a payable title.
    // That leaves two rows, yesterday's by OUTRO above the older one by VELMO_LOGIN.
    adminSql("INSERT INTO velmo_fin.historico_cancelamento_liquida (sequencial_titulo, tipo, data_baixa, valor, usuario_cancelamento, "
             "data_cancelamento) VALUES (3692, 'P', current_date - 3, 1234.5, 'VELMO_LOGIN', current_date - 2), "
             "(3692, 'P', current_date - 1, 10, 'OUTRO', current_date - 1), (3692, 'R', current_date - 1, 99, 'OUTRO', current_date)");
    abre(3692, [&](TF_Titulo_Pagar_Detalhe& d) {
        // Still hidden, because the offset is inserted further down. isVisibleTo asks whether the
        // panel would show within the form, whatever the state of the window itself.
        EXPECT_FALSE(d.pnlOrdemVenda->isVisibleTo(&d));
        ASSERT_TRUE(testes::clicaAba(d.tbHistoricoCancelamentoBaixa));
        Grid* g = d.DBGrid_HistoricoCancelamento;
        ASSERT_EQ(g->ViewRowCount(), 2);
        EXPECT_EQ(celula(g, 0, 1), QStringLiteral("OUTRO"));
        EXPECT_EQ(celula(g, 1, 1), QStringLiteral("VELMO_LOGIN"));
        EXPECT_EQ(celula(g, 1, 3), QStringLiteral("1.234,50"));
    });
    // Offset against a receivable's settlement: the sales-order panel shows.
    adminSql("INSERT INTO velmo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, data_recebimento, "
             "valor_liquido) SELECT 3699, min(sequencial_titulo_receber), current_date, 10 FROM velmo_fin.titulo_receber;"
             "INSERT INTO velmo_fin.transacao_liquidacao (id_transacao_liquidacao, tipo) VALUES (3699, 'CD'), (3698, 'CD');"
             "INSERT INTO velmo_fin.transacao_titulo_pagar VALUES (3699, 3692), (3698, 3691);"
             "INSERT INTO velmo_fin.transacao_receber_pagar VALUES (3699, 3699)");
    // Both titles have a transaction of type 'CD', but only 3699, that of title 3692, is linked to
    // a receipt through transacao_receber_pagar. Title 3691 therefore keeps the panel hidden,
    // which shows that the transaction alone is not enough.
    for (const long long titulo : {3692LL, 3691LL}) {
        SCOPED_TRACE(titulo);
        abre(titulo, [&](TF_Titulo_Pagar_Detalhe& d) { EXPECT_EQ(d.pnlOrdemVenda->isVisibleTo(&d), titulo == 3692); });
    }
}

}  // namespace historicotest
