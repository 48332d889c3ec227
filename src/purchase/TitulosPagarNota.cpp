/*
 * Adds, changes and removes the payable titles that cover an entry note, from the note's screen.
 * An add saves the note, links the supplier's advances, measures what is still uncovered, lets the
 * clerk choose receivables to offset, makes one title or a carrier's instalments for the rest, and
 * then writes the offsets. The work goes through other queries and payable screens, so the note's
 * title grid is reread once titles have changed. The chosen receivables travel from the dialog to
 * the insert in the session's selection 3, which must be emptied before a choice and again after
 * it is written. Advances linked here are committed one by one, so coverage is asked of the
 * database again after them.
 */
#include "purchase/TitulosPagarNota.h"

#include "frame/U_VELMO.h"
#include "payables/ParcelasTransportadora.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "purchase/TitulosPagarNota_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "purchase/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

namespace purchase {

using platform::db::Sql;
using namespace platform::ui;

namespace {

platform::db::Database& base() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// Gives the live field of the note's current row, so a value read again after Grava or an edit is
// the one the row holds at that moment.
platform::db::Field& campo(TF_Nota_Entrada_Detalhe_Novo& tela, const char* nome) {
    return tela.MainTable->FieldByName(QString::fromLatin1(nome));
}

// The new parameter takes effect only on a fresh open, hence the close first. The grid loses its
// position by this, so a caller that wants a certain row must move there afterwards, and a title
// key it still needs must be read before the call.
void reabreTitulos(TF_Nota_Entrada_Detalhe_Novo& tela) {
    platform::db::Query& q = *tela.Q_Titulo_Pagar;
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(campo(tela, "SEQUENCIAL_NOTA_ENTRADA").Value());
    q.Open();
}

// The species permission queries take the user's name trimmed and in capitals.
// Q_EmpresaLocalTitulo_SQL is given the name only trimmed, so the two forms are not
// interchangeable.
QString usuarioMaiusculo() { return velmo::RetornaUsuario().trimmed().toUpper(); }

}  // namespace

// FindField gives null for a column the query does not carry, where FieldByName would raise, so
// the list may name columns that are absent. The format touches the display alone: 1234.5 shows
// with a thousands separator and two decimals, and the stored value keeps its own precision.
void Q_Titulo_PagarAfterOpen(platform::db::DataSet& d) {
    for (const char* n : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_TOTAL", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
        if (platform::db::Field* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral(",0.00");
}

// Uses the same tolerant lookup as the payables grid, so a column dropped from the offsets query
// loses its format without stopping the open.
void Q_Titulo_CompensacaoAfterOpen(platform::db::DataSet& d) {
    for (const char* n : {"VALOR", "VALOR_ABERTO", "MULTA", "MORA_DIARIA", "VALOR_COMPENSADO"})
        if (platform::db::Field* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral(",0.00");
}

namespace {

// Reads the title by its key instead of relying on a grid column. A title that carries a tax
// line's key counts as retained tax.
bool impostoRetido(qint64 titulo) {
    Sql daLinha(Q_TituloDaLinha_SQL, {{QStringLiteral("titulo"), titulo}});
    return !daLinha.Open().FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).IsNull();
}

}  // namespace

// Sets the delete button and its menu item for the row just reached. The null and Active tests let
// it run while the screen has no button or open note yet. The order inside the condition matters:
// emptiness is tested before the key is read, and the query in impostoRetido runs last, only when
// everything else already allows a delete.
void Q_Titulo_PagarAfterScroll(TF_Nota_Entrada_Detalhe_Novo& tela) {
    if (!tela.b_exclui_vencimento || !tela.MainTable || !tela.MainTable->Active()) return;
    // With the note in situation F both controls keep the state they already have.
    if (campo(tela, "SITUACAO").AsString() == QLatin1String("F")) return;
    platform::db::Query& q = *tela.Q_Titulo_Pagar;
    // What the screen's state disabled stays so.
    const bool exclui = tela.b_modifica_vencimento->isEnabled() && q.Active() && !q.IsEmpty() &&
                        !impostoRetido(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger());
    tela.b_exclui_vencimento->setEnabled(exclui);
    tela.Exclui2->setEnabled(exclui);
}

// The description can be written only while the note is being edited, so leaving the box in browse
// state changes nothing. A null index code clears the description instead of looking one up, so no
// text of the former index stays beside an empty code.
void DBEdit31Exit(TF_Nota_Entrada_Detalhe_Novo& tela) {
    if (!tela.MainTable || !tela.MainTable->Active() || !tela.MainTable->Editing()) return;
    const QVariant codigo = campo(tela, "CODIGO_INDICE").Value();
    campo(tela, "DESCRICAO_INDICE")
        .SetValue(codigo.isNull() ? QVariant()
                                  : velmo::RetornaValorCampo(QStringLiteral("velmo_fin.indice"), QStringLiteral("descricao"),
                                                             QStringLiteral("codigo_indice"), {}, codigo));
}

// Returns true when no retained tax type lacks its title settings. Otherwise it gathers the types
// into a single message, one per line, and returns false. A row with code 5 and description ISS
// adds the line "5-ISS". AdicionaTituloPagarNota asks this before it saves the note, so a false
// here leaves the note unsaved.
bool Valida_GeracaoTitPagar_ImpostosRetidos(qint64 Sequencial_Nota_Entrada) {
    Sql tipos(Q_ImpostosRetidosSemTitulo_SQL, {{QStringLiteral("nota"), Sequencial_Nota_Entrada}});
    platform::db::Query& q = tipos.Open();
    if (q.IsEmpty()) return true;
    QString texto = QStringLiteral("Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!") +
                    QChar(u'\r') + QStringLiteral("Tipo Imposto: ");
    for (q.First(); !q.Eof(); q.Next())
        texto += QChar(u'\r') + q.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsString() + QStringLiteral("-") +
                 q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    MessageBox(texto, QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
    return false;
}

namespace {

// 12B. One title of `valor` through the payable screens. With the automatic insert the title is
// stored before the screen shows; a clerk who then leaves it unsaved takes it away again.
// Returns the title's key while it exists afterwards, else 0.
qint64 tituloUnico(TF_Nota_Entrada_Detalhe_Novo& tela, const rtl::Decimal& valor, const rtl::Decimal& total, qint64 favorecido,
                   qint64 empresaLocal) {
    // The user passes if either the note's category or the company's default species admits them;
    // the refusal needs both counts to be zero. It stands before the payable form is created, so
    // there is nothing to free at that point.
    const qint64 nota = campo(tela, "SEQUENCIAL_NOTA_ENTRADA").AsInteger();
    const QVariant empresa = campo(tela, "CODIGO_EMPRESA").Value();
    // 1.
    if (Sql(Q_EspecieCategoriaUsuario_SQL, {{QStringLiteral("nota"), nota}, {QStringLiteral("usuario"), usuarioMaiusculo()}})
                .Value()
                .toLongLong() == 0 &&
        Sql(Q_EspeciePadraoUsuario_SQL, {{QStringLiteral("empresa"), empresa}, {QStringLiteral("usuario"), usuarioMaiusculo()}})
                .Value()
                .toLongLong() == 0)
        Recusa(QStringLiteral("Espécie de Título não permitida para o usuário! Verifique!"), MsgDlgType::mtError);
    // Emptied for each title and set to "S" below only when the orders suggest a date, so the mark
    // of an earlier title does not carry over.
    tela.InsereDataVencimentoTitulo.clear();
    // 3.
    auto* lista = Form::Create<payables::TF_Titulo_Pagar>(nullptr);
    // Called by hand on every way out: the early return, the catch and the normal end. Any new
    // return inside the try must call it too, and only once.
    const auto libera = [lista] { lista->Free(); };
    qint64 chave = 0;
    try {
        platform::db::Query& t = *lista->Q_TituloPagar;
        const auto c = [&t](const char* n) -> platform::db::Field& { return t.FieldByName(QString::fromLatin1(n)); };
        // Both parameters go in before Show, because the dataset is used as open straight after
        // it.
        t.ParamByName(QStringLiteral("empresa")).setValue(0);
        t.ParamByName(QStringLiteral("Chave")).setValue(1);
        lista->titulo = true;
        lista->Show();
        t.Insert();
        // The key is taken before the post, since the cost line, the reopening and the final
        // existence check all refer to the title by it.
        chave = lista->ChaveNova();
        c("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
        c("CODIGO_EMPRESA").SetValue(empresa);
        c("CODIGO_EMPRESA_LOCAL").SetValue(empresaLocal);
        // 2, 4, 6. The later of the minimum-days date and the date the orders suggest.
        const QDate entrada = campo(tela, "DATA_ENTRADA").AsDate();
        // Without a positive number of days the entry date itself is the starting point. Entry on
        // 10 March with 30 days gives 9 April; an order that suggests 5 April leaves it there, and
        // one that suggests 20 April moves it to 20 April.
        const qint64 dias = Sql(Q_ParametrosFinanceiro_SQL, {{QStringLiteral("empresa"), empresa}}).Value().toLongLong();
        QDate vencimento = dias > 0 ? entrada.addDays(dias) : entrada;
        const QVariant sugerido = Sql(Q_VencimentoPedido_SQL, {{QStringLiteral("nota"), nota}}).Value();
        if (!sugerido.isNull()) {
            // Marked whenever the orders suggest a date, even if that date is the earlier one and
            // the minimum-days date wins.
            tela.InsereDataVencimentoTitulo = QStringLiteral("S");
            const QDate pedido = sugerido.toDateTime().date();
            if (pedido > vencimento) vencimento = pedido;
        }
        // 5.
        const rtl::Decimal taxa = Sql(Q_TaxaDescontoContratual_SQL, {{QStringLiteral("nota"), nota}}).Open().Fields(0).AsDecimal();
        // The rate counts only if it yields at least a cent on the note's total. A rate of 2 on
        // 500.00 gives 10.00 and is used; 0.01 on 20.00 gives 0.002, which is 0.00 at two
        // decimals, and the title gets no discount. What is stored below is the rate with type
        // "P", not this amount.
        const bool desconto = (taxa * campo(tela, "VALOR_TOTAL").AsDecimal()).divide(rtl::Decimal(100), 2) > rtl::Decimal(0);
        // 7.
        c("CODIGO_FORNECEDOR").SetValue(favorecido);
        c("DATA_EMISSAO").SetValue(QDateTime(entrada, QTime(0, 0)));
        c("DATA_VENCIMENTO_ORIGINAL").SetValue(QDateTime(vencimento, QTime(0, 0)));
        c("DATA_VENCIMENTO").SetValue(QDateTime(vencimento, QTime(0, 0)));
        c("ORIGEM").SetValue(QStringLiteral("M"));
        c("VALOR").SetAsDecimal(valor);
        c("NUMERO_TITULO_BANCO").SetValue(QStringLiteral("."));
        c("CODIGO_EMPENHO").SetValue(Sql(Q_Empenho_SQL, {{QStringLiteral("codigo_fornecedor"), campo(tela, "CODIGO_FORNECEDOR").Value()}}).Value());
        if (desconto) {
            c("DESCONTO").SetAsDecimal(taxa);
            const QDate hoje = velmo::RetornaDataServidor().date();
            // The discount date never falls before the server's day. With a due date of 1 March
            // and a server date of 5 March it becomes 5 March, while the due date itself stays on
            // 1 March.
            c("DATA_DESCONTO").SetValue(QDateTime(std::max(vencimento, hoje), QTime(0, 0)));
            c("TIPO_DESCONTO").SetValue(QStringLiteral("P"));
            if (platform::db::Field* f = t.FindField(QStringLiteral("DESC_TIPO_DESCONTO"))) f->SetValue(QStringLiteral("%"));
        }
        c("CODIGO_INDICE").SetValue(campo(tela, "CODIGO_INDICE").Value());
        if (platform::db::Field* f = t.FindField(QStringLiteral("DESCRICAO_INDICE"))) f->SetValue(campo(tela, "DESCRICAO_INDICE").Value());
        c("RAZAO_SOCIAL_FORNECEDOR")
            .SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_MAT.Fornecedor"), QStringLiteral("Razao_Social"),
                                               QStringLiteral("Codigo_Fornecedor"), {}, favorecido));
        // 8.
        const bool automatico = velmo::RetornaConfig(QStringLiteral("insere_titulo_automatico_nf")).toInt() == 1;
        if (automatico) {
            // Nothing has been written yet, so cancelling the pending insert is enough. The zero
            // returned tells the caller that no title was made.
            if (valor <= rtl::Decimal(0)) {
                t.Cancel();
                libera();
                return 0;
            }
            // The order's cost line goes with the title it belongs to.
            const QVariant inicioCusto = velmo::RetornaConfig(QStringLiteral("data_sistema_custo_ne"));
            const QVariant entradaNota = campo(tela, "DATA_ENTRADA").Value();
            // The cost line needs a configured start date, an entry date on or after it, and a
            // positive note total. With a start of 1 July, an entry on 1 July counts and one on 30
            // June does not. The null tests come first, so a missing date switches the cost line
            // off instead of being compared.
            const bool custoOrdem = !inicioCusto.isNull() && !entradaNota.isNull() &&
                                    entradaNota.toDateTime().date() >= inicioCusto.toDateTime().date() && total > rtl::Decimal(0);
            // The title and its cost line stand or fall together. ApplyUpdates sends the cached
            // row inside the transaction, and CommitUpdates clears the cache only after the
            // transaction has ended well, so a failure does not make the dataset treat the row as
            // stored.
            platform::db::EmTransacao(base(), [&] {
                t.Post();
                t.ApplyUpdates();
                if (custoOrdem)
                    Sql(InsereCustoTituloOrdem_SQL, {{QStringLiteral("nota"), nota}, {QStringLiteral("titulo"), chave},
                                                     {QStringLiteral("total"), total.toString()}})
                        .Exec();
            });
            t.CommitUpdates();
            t.Close();
            // Reopened by the new key and put in edit, so the screen works on the stored row and
            // saving it updates that row instead of inserting a second one.
            t.ParamByName(QStringLiteral("Chave")).setValue(chave);
            t.Open();
            t.Edit();
        }
        // 9.
        auto* d = lista->Detalhe;
        d->AtivaOuDesativa = true;
        // In this window the clerk can neither start another title nor change the origin set
        // above; the caller follows just the one key in chave.
        d->B_Novo->setVisible(false);
        d->Novo1->setVisible(false);
        d->Novo1->setEnabled(false);
        d->RG_Origem->setEnabled(false);
        d->ShowModal();
        if (automatico && d->nao_gravou)
            platform::db::EmTransacao(base(), [chave] {
                // The order matters: links and cost lines that refer to the title go before the
                // title itself. Without the automatic insert nothing was stored ahead of the
                // screen, so there is nothing to take back.
                for (const char* sql : {ExcluiVinculosTituloGerado_SQL, ExcluiCustoTituloGerado_SQL, ExcluiTituloGerado_SQL})
                    Sql(sql, {{QStringLiteral("titulo"), chave}}).Exec();
            });
    } catch (...) {
        libera();
        throw;
    }
    libera();
    // Asking the table covers both modes with one test: an abandoned manual insert never reached
    // it, and an abandoned automatic one has just been deleted.
    return Sql(Q_TituloExiste_SQL, {{QStringLiteral("titulo"), chave}}).Value().toLongLong() > 0 ? chave : 0;
}

// Queried afresh on each call, because every advance linked to the note changes the answer.
// Keeping the result across a link would let further advances be taken for an amount already paid.
rtl::Decimal pagoNota(qint64 nota) {
    return Sql(Q_CoberturaNota_SQL, {{QStringLiteral("nota"), nota}}).Open().FieldByName(QStringLiteral("PAGO")).AsDecimal();
}

// 5. The open advances of the supplier's group the note may take: those paid for the note's
// purchase orders without a question, the others as the clerk picks them.
void oferecaAdiantamentos(TF_Nota_Entrada_Detalhe_Novo& tela, const rtl::Decimal& total) {
    const qint64 nota = campo(tela, "SEQUENCIAL_NOTA_ENTRADA").AsInteger();
    auto* dialogo = Form::Create<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(nullptr);
    rtl::ScopeExit libera{[dialogo] { dialogo->Free(); }};
    dialogo->nota = &tela;
    // Abre must precede the automatic links, which walk the dialog's own list of advances.
    dialogo->Abre(campo(tela, "CGC_FORNECEDOR").Value(), campo(tela, "CODIGO_EMPRESA").Value());
    VinculaAdiantamentoOrdemCompra(*dialogo->Q_Titulo_Adiantamento, nota, total);
    // Paid coverage is asked again after the automatic links. On a total of 1000, links that bring
    // it to 1000 skip the dialog; at 600 it opens, provided the list still has advances. The
    // dialog returns no result here: the caller reads the coverage anew.
    if (pagoNota(nota) < total && !dialogo->Q_Titulo_Adiantamento->IsEmpty()) dialogo->ShowModal();
}

// 7. The partner's open receivables the clerk offsets against the note's next payable: only
// chosen here (the session's selection 3), written with that payable in step 13.
void escolheCompensacao(TF_Nota_Entrada_Detalhe_Novo& tela, bool compensa) {
    // Reset before any of the early returns, so that gravaCompensacao cannot act on a choice made
    // in an earlier add.
    tela.InseriuCompensacao = false;
    if (campo(tela, "DEVOLUCAO").AsInteger() != 0) return;
    // Old picks are removed even when the company does not use offsets, so that they cannot be
    // written against this note.
    velmo::LimpaClausulaIn(3);
    if (!compensa) return;
    const QVariant parceiro = campo(tela, "CODIGO_CLIENTE_FORNECEDOR").Value();
    // This check is given only the partner, while the dialog's list is also narrowed by company
    // and currency. The list can therefore be empty after the clerk has said yes, which is why it
    // is tested again before the dialog is shown.
    if (Sql(Q_AbertoCompensar_SQL, {{QStringLiteral("cliente"), parceiro}}).Open().Fields(0).AsDecimal() <= rtl::Decimal(0)) return;
    if (MessageDlg(QStringLiteral("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?"), MsgDlgType::mtConfirmation,
                   mbYes | mbNo) != mrYes)
        return;
    auto* dialogo = Form::Create<TF_Nota_Entrada_Detalhe_Titulos_Compensacao>(nullptr);
    rtl::ScopeExit libera{[dialogo] { dialogo->Free(); }};
    dialogo->vSequencialNotaEntrada = campo(tela, "SEQUENCIAL_NOTA_ENTRADA").AsInteger();
    platform::db::Query& q = *dialogo->Q_Titulo_Compensacao;
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).setValue(parceiro);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo(tela, "CODIGO_EMPRESA").Value());
    q.ParamByName(QStringLiteral("MOEDA")).setValue(campo(tela, "CODIGO_INDICE").Value());
    q.Open();
    if (!q.IsEmpty()) dialogo->ShowModal();
    tela.InseriuCompensacao = dialogo->InseriuCompensacao;
}

// 13. The offsets belong to the payable just made (or, without one, to the grid's current one):
// the receivables chosen now, or else those already offset against the note. Without any
// payable the chosen ones are kept against the note alone, so the choice is not lost.
void gravaCompensacao(TF_Nota_Entrada_Detalhe_Novo& tela, qint64 novo) {
    const qint64 nota = campo(tela, "SEQUENCIAL_NOTA_ENTRADA").AsInteger();
    platform::db::Query& linha = *tela.Q_Titulo_Pagar;
    // Stays null when no title was made and the grid is empty. Chosen receivables are then still
    // inserted, with a null title, whereas the copy of the note's earlier offsets is skipped
    // because it needs a title to attach to.
    QVariant titulo;
    if (novo > 0)
        titulo = novo;
    else if (linha.Active() && !linha.IsEmpty())
        titulo = linha.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    platform::db::EmTransacao(base(), [&] {
        if (tela.InseriuCompensacao)
            Sql(InsereCompensacaoEscolhida_SQL, {{QStringLiteral("nota"), nota}, {QStringLiteral("titulo"), titulo}}).Exec();
        else if (!titulo.isNull())
            Sql(InsereCompensacaoDaNota_SQL, {{QStringLiteral("nota"), nota}, {QStringLiteral("titulo"), titulo}}).Exec();
    });
    // Cleared only after the transaction has succeeded; if the insert fails, the exception leaves
    // the selection as it was.
    if (tela.InseriuCompensacao) velmo::LimpaClausulaIn(3);
    platform::db::Query& c = *tela.Q_Titulo_Compensacao;
    c.Close();
    c.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
    c.Open();
}

}  // namespace

// Walks the note's delivered orders and links at most one advance per order, until the paid
// coverage reaches the total. The advances' dataset is moved and reopened on the way, so the
// caller must not count on its position afterwards.
void VinculaAdiantamentoOrdemCompra(platform::db::Query& adiantamentos, qint64 nota, const rtl::Decimal& total) {
    Sql entregues(Q_OrdensEntreguesNota_SQL, {{QStringLiteral("nota"), nota}});
    platform::db::Query& ordens = entregues.Open();
    for (ordens.First(); !ordens.Eof(); ordens.Next()) {
        // Once the total is paid, the remaining orders just pass by. With a total of 1000 and a
        // first advance of 1000, the second order links nothing.
        if (pagoNota(nota) >= total) continue;
        const QString ano = ordens.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).AsString();
        const QString numero = ordens.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).AsString();
        // The first advance of this order; an unsettled one waits for the clerk.
        QVariant titulo;
        QString numeroTitulo;
        // Year and number are compared together, as text, since the number alone may repeat in
        // another year. The search ends at the first match whether it is settled or not, so a
        // later settled advance of the same order is not taken in its place.
        for (adiantamentos.First(); !adiantamentos.Eof(); adiantamentos.Next())
            if (adiantamentos.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).AsString() == ano &&
                adiantamentos.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).AsString() == numero) {
                if (!adiantamentos.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) {
                    titulo = adiantamentos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
                    numeroTitulo = adiantamentos.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
                }
                break;
            }
        if (titulo.isNull()) continue;
        platform::db::EmTransacao(base(), [&] {
            Sql(VinculaAdiantamentoNota_SQL, {{QStringLiteral("nota"), nota}, {QStringLiteral("titulo"), titulo}}).Exec();
        });
        // The amount in the message is read back after the link is committed, so the clerk sees
        // what was really linked and not the advance's face value.
        Sql vinculado(Q_ValorVinculadoTitulo_SQL, {{QStringLiteral("nota"), nota}, {QStringLiteral("titulo"), titulo}});
        const rtl::Decimal valor = vinculado.Open().Fields(0).AsDecimal();
        MessageDlg(QStringLiteral("Atenção! Adiantamento gerado a partir da Ordem de Compra ") + ano + QStringLiteral("/") + numero +
                       QStringLiteral(" incluído automaticamente.") + QChar(u'\r') + QStringLiteral("Título: ") + numeroTitulo +
                       QStringLiteral(" Valor Compensado: ") + rtl::FormatFloat(QStringLiteral("0.00"), valor),
                   MsgDlgType::mtInformation, mbOK);
        // Reopened so that the search for the next order runs on the advances as they stand after
        // this link.
        adiantamentos.Close();
        adiantamentos.Open();
    }
}

void AdicionaTituloPagarNota(TF_Nota_Entrada_Detalhe_Novo& tela) {
    // Items whose cost objects do not add up stop the add with their own message.
    tela.verificaDivergenciaRateioItem();
    if (!tela.b_add_vencimento->isEnabled()) return;
    const qint64 nota = campo(tela, "SEQUENCIAL_NOTA_ENTRADA").AsInteger();
    // 2.
    if (!Valida_GeracaoTitPagar_ImpostosRetidos(nota)) return;
    // 3. The note is saved first and stays in edit.
    tela.flag = QStringLiteral("Adiciona");
    if (!tela.MainTable->Editing()) tela.MainTable->Edit();
    tela.Grava();
    if (!tela.MainTable->Editing()) tela.MainTable->Edit();
    // 4.
    rtl::Decimal total = campo(tela, "VALOR_TOTAL").AsDecimal();
    // A note with a zero total is measured by its ICMS transfer value when it is such a transfer.
    // Any other keeps zero and ends at the refusals below.
    if (total.isZero() && tela.NFE_transferenciaICMS == 1) total = tela.ValorNotaTransferenciaICMS(nota);
    // 5.
    if (pagoNota(nota) < total) oferecaAdiantamentos(tela, total);
    // 6, 8.
    Sql cobertura(Q_CoberturaNota_SQL, {{QStringLiteral("nota"), nota}});
    // Read after the advances, so those just linked count as covered. This refers to the query
    // held by cobertura, which must stay in scope until RETIDO is read further down.
    platform::db::Query& c = cobertura.Open();
    const rtl::Decimal coberto = c.FieldByName(QStringLiteral("COBERTO")).AsDecimal();
    // The zero case is tested first to give its own message. A coverage of 1200 on a total of 1000
    // falls to the next test. Coverage equal to a non-zero total passes both: no title is made,
    // but the offsets are still handled.
    if (coberto.isZero() && total.isZero()) {
        MessageDlg(QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (coberto > total) {
        MessageDlg(QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    const rtl::Decimal restante = total - coberto;
    // 7.
    const bool compensa = Sql(Q_UtilizaCompensacao_SQL, {{QStringLiteral("empresa"), velmo::RetornaEmpresa()}}).Value().toLongLong() == 1;
    // The choice comes before the title is made and the writing after it, because the offsets need
    // the new title's key.
    escolheCompensacao(tela, compensa);
    // 8.
    const rtl::Decimal retido = c.FieldByName(QStringLiteral("RETIDO")).AsDecimal();
    // Both amounts are rounded to cents before they are compared, so a leftover fraction makes no
    // title. On a total of 1000 with 700 covered, retained taxes of 300 leave nothing, and
    // retained taxes of 45 leave a title of 255.00. A remainder of 300.004 against 300 rounds to
    // zero and makes none.
    qint64 novo = 0;
    // 9. Retained taxes that take the whole remaining amount leave nothing to make.
    if (restante.roundHalfAwayFromZero(2) - retido.roundHalfAwayFromZero(2) > rtl::Decimal(0)) {
        // 10.
        const qint64 empresaLocal = Sql(Q_EmpresaLocalTitulo_SQL, {{QStringLiteral("empresa_sessao"), velmo::RetornaEmpresa()},
                                                                   {QStringLiteral("empresa_nota"), campo(tela, "CODIGO_EMPRESA").Value()},
                                                                   {QStringLiteral("usuario"), velmo::RetornaUsuario().trimmed()}})
                                        .Value()
                                        .toLongLong();
        // 11.
        qint64 favorecido = campo(tela, "CODIGO_FORNECEDOR").AsInteger();
        // A note without a supplier is owed to its customer, who is accepted only when also found
        // as a supplier. The resulting code becomes the payee of the titles below.
        if (favorecido == 0) {
            favorecido = campo(tela, "CODIGO_CLIENTE").AsInteger();
            if (Sql(Q_ClienteFornecedor_SQL, {{QStringLiteral("codigo_cliente"), favorecido}}).Value().toLongLong() == 0)
                Recusa(QStringLiteral("Atenção! Este cliente não é um fornecedor!"), MsgDlgType::mtWarning);
        }
        // 12.
        if (payables::LeTransportadoraDaNota(nota).gera_titulo_frete_auto) {
            // 12A.
            if (Sql(Q_EspecieCategoriaUsuario_SQL, {{QStringLiteral("nota"), nota}, {QStringLiteral("usuario"), usuarioMaiusculo()}})
                    .Value()
                    .toLongLong() == 0)
                Recusa(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"), MsgDlgType::mtWarning);
            // The instalments take the remaining and the retained amounts separately, while
            // tituloUnico receives their difference; passing the difference here would deduct the
            // taxes twice. Unlike tituloUnico, this path accepts only the category's species, with
            // no fallback to the company's default.
            const std::vector<qint64> chaves = payables::GeraParcelasTransportadora(nota, restante, retido, favorecido, empresaLocal);
            // The first instalment stands for the whole set, so the offsets are written against
            // it. An empty result leaves novo at 0.
            if (!chaves.empty()) novo = chaves.front();
        } else {
            novo = tituloUnico(tela, restante - retido, total, favorecido, empresaLocal);
        }
    }
    // Comes before the offsets because, when no title was made, gravaCompensacao falls back on the
    // grid's current row.
    reabreTitulos(tela);
    // 13.
    if (compensa) gravaCompensacao(tela, novo);
    // 14.
    tela.Q_Titulo_Pagar->Last();
    tela.nao_gravou_detalhe = false;
    tela.habilitaDesabilitaCampos();
}

void ModificaTituloPagarNota(TF_Nota_Entrada_Detalhe_Novo& tela) {
    if (!tela.b_modifica_vencimento->isEnabled() || !tela.Q_Titulo_Pagar->Active() || tela.Q_Titulo_Pagar->IsEmpty()) return;
    tela.flag = QStringLiteral("Modifica");
    // Taken from the grid now, since the reread at the end moves the current row.
    const qint64 titulo = tela.Q_Titulo_Pagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
    auto* lista = Form::Create<payables::TF_Titulo_Pagar>(nullptr);
    try {
        lista->Q_TituloPagar->ParamByName(QStringLiteral("empresa")).setValue(0);
        lista->Q_TituloPagar->ParamByName(QStringLiteral("Chave")).setValue(titulo);
        lista->Show();
        // An empty result for a title the grid does show is taken as a lack of rights to it, and
        // the clerk is told so.
        if (lista->Q_TituloPagar->IsEmpty()) {
            MessageDlg(QStringLiteral("Usuário não possui direitos para alterar este vencimento !"), MsgDlgType::mtInformation, mbOK);
        } else {
            auto* d = lista->Detalhe;
            d->B_Novo->setVisible(false);
            d->Novo1->setVisible(false);
            d->Novo1->setEnabled(false);
            d->RG_Origem->setEnabled(false);
            const QString situacao = campo(tela, "SITUACAO").AsString().left(1);
            // Only the first letter of the situation counts. C, F or R tells the detail screen
            // that the note is closed, and a note whose freight titles are generated is passed on
            // as closed whatever its situation.
            d->v_nota_entrada_fechado = situacao == QLatin1String("C") || situacao == QLatin1String("F") || situacao == QLatin1String("R") ||
                                        payables::LeTransportadoraDaNota(campo(tela, "SEQUENCIAL_NOTA_ENTRADA").AsInteger()).gera_titulo_frete_auto;
            // Goes through the button, so the payable screen's own handler does the change.
            lista->B_Altera->Click();
        }
    } catch (...) {
        lista->Free();
        reabreTitulos(tela);
        throw;
    }
    lista->Free();
    reabreTitulos(tela);
}

void ExcluiTituloPagarNota(TF_Nota_Entrada_Detalhe_Novo& tela) {
    if (!tela.b_exclui_vencimento->isEnabled() || !tela.Q_Titulo_Pagar->Active() || tela.Q_Titulo_Pagar->IsEmpty()) return;
    platform::db::Query& linha = *tela.Q_Titulo_Pagar;
    const qint64 nota = campo(tela, "SEQUENCIAL_NOTA_ENTRADA").AsInteger();
    // Disabled while questions are open, so a second click cannot start another delete. Both ways
    // out call reabilita; a refusal by the clerk passes through the catch too, since Abort unwinds
    // as an exception.
    tela.b_exclui_vencimento->setEnabled(false);
    const auto reabilita = [&tela, &linha] {
        tela.b_exclui_vencimento->setEnabled(linha.Active() && !linha.IsEmpty() && tela.v_credito_icms_ativo_permanente == 0);
    };
    try {
        // 1. A freight note's generated titles go together, once the clerk agreed and none was paid.
        if (payables::LeTransportadoraDaNota(nota).gera_titulo_frete_auto) {
            Sql titulos(Q_TitulosDaNota_SQL, {{QStringLiteral("nota"), nota}});
            platform::db::Query& t = titulos.Open();
            // All titles are checked before the question and before the first delete, so one paid
            // title stops the whole removal with nothing changed.
            for (t.First(); !t.Eof(); t.Next())
                if (t.FieldByName(QStringLiteral("LIQUIDADO")).AsInteger() == 1)
                    Recusa(QStringLiteral("Existe título liquidado nesta nota. Exclusão não permitida!"), MsgDlgType::mtWarning);
            if (MessageDlg(QStringLiteral("Todos os títulos gerados para esta nota serão excluídos. Confirma?"), MsgDlgType::mtConfirmation,
                           mbYes | mbNo) != mrYes)
                rtl::Abort();
            platform::db::EmTransacao(base(), [&] {
                // Second walk over the same open result, hence the return to its first row. One
                // transaction holds all the titles, so a failure halfway leaves the whole set in
                // place.
                for (t.First(); !t.Eof(); t.Next()) {
                    const QVariant chave = t.FieldByName(QStringLiteral("ID_TITULO_PAGAR")).Value();
                    const QString origem = t.FieldByName(QStringLiteral("ORIGEM")).AsString();
                    // Titles of origin A or T are kept: they are released and only their link to
                    // the note is deleted. The release runs first, while the link still exists.
                    // Titles of other origins are erased with their links and cost lines.
                    if (origem == QLatin1String("A") || origem == QLatin1String("T")) {
                        Sql(LiberaTituloNota_SQL, {{QStringLiteral("nota"), nota}, {QStringLiteral("titulo"), chave}}).Exec();
                        Sql(ExcluiVinculoTituloNota_SQL, {{QStringLiteral("nota"), nota}, {QStringLiteral("titulo"), chave}}).Exec();
                        continue;
                    }
                    for (const char* sql : {ExcluiVinculosTituloGerado_SQL, ExcluiCustoTituloGerado_SQL, ExcluiTituloGerado_SQL})
                        Sql(sql, {{QStringLiteral("titulo"), chave}}).Exec();
                }
            });
            reabreTitulos(tela);
        } else {
            const qint64 titulo = linha.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
            // Origin and tax line are reread by key, because they decide between refusing,
            // unlinking and deleting.
            Sql daLinha(Q_TituloDaLinha_SQL, {{QStringLiteral("titulo"), titulo}});
            platform::db::Query& l = daLinha.Open();
            const QString origem = l.FieldByName(QStringLiteral("ORIGEM")).AsString();
            const QVariant tributacao = l.FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).Value();
            // A retained-tax payable belongs to its tax line.
            if (!tributacao.isNull()) rtl::Abort();
            // Both origins lose only their link and the title itself survives. Origin A asks the
            // clerk first; origin T is unlinked without a question.
            if (origem == QLatin1String("A") || origem == QLatin1String("T")) {
                // 3.
                if (origem == QLatin1String("A") &&
                    MessageDlg(QStringLiteral("Deseja DESVINCULAR o título de adiantamento da Nota?"), MsgDlgType::mtConfirmation,
                               mbYes | mbNo) != mrYes)
                    rtl::Abort();
                platform::db::EmTransacao(base(), [&] {
                    Sql(LiberaTituloNota_SQL, {{QStringLiteral("nota"), nota}, {QStringLiteral("titulo"), titulo}}).Exec();
                    Sql(ExcluiVinculoTituloNota_SQL, {{QStringLiteral("nota"), nota}, {QStringLiteral("titulo"), titulo}}).Exec();
                });
                reabreTitulos(tela);
            } else {
                // 2. Through the payable screens, so their checks and rights apply.
                auto* lista = Form::Create<payables::TF_Titulo_Pagar>(nullptr);
                            try {
                    lista->Q_TituloPagar->ParamByName(QStringLiteral("empresa")).setValue(0);
                    lista->Q_TituloPagar->ParamByName(QStringLiteral("Chave")).setValue(titulo);
                    lista->Show();
                    // As in the change, no row means no right to this title: a message is shown
                    // and ExcluiRegistro is not called.
                    if (lista->Q_TituloPagar->IsEmpty())
                        MessageDlg(QStringLiteral("Usuário não possui direitos para excluir este vencimento !"), MsgDlgType::mtInformation, mbOK);
                    else
                        lista->Detalhe->ExcluiRegistro(lista->Q_TituloPagar);
                } catch (...) {
                    lista->Free();
                    throw;
                }
                lista->Free();
                // The note's company, whatever row the list is on now.
                platform::db::ConfirmaComOTrabalhoDoChamador(base(), [&] {
                    Sql(AtualizaImpostoTituloDataPgto_SQL, {{QStringLiteral("nota"), nota},
                                                            {QStringLiteral("tributacao"), tributacao},
                                                            {QStringLiteral("empresa"), campo(tela, "CODIGO_EMPRESA").Value()}})
                        .Exec();
                });
                reabreTitulos(tela);
                tela.habilitaDesabilitaCampos();
            }
        }
    } catch (...) {
        reabilita();
        throw;
    }
    reabilita();
    // 4.
    if (tela.tbsTituloReceber->TabVisible() && tela.Q_Titulo_Compensacao->Active()) {
        // Reached only when the removal ended without an exception. The offsets are reread only if
        // their tab is visible and the query was already open, as removing a title can change what
        // the list shows.
        tela.Q_Titulo_Compensacao->Close();
        tela.Q_Titulo_Compensacao->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
        tela.Q_Titulo_Compensacao->Open();
    }
}

}  // namespace purchase
