/*
 * Lets the clerk pick advances for a note being imported from XML and hands them to the owning
 * screen, `tela_`, which holds both the advance query and the list of titles already taken. A
 * click first checks the picks against rVALOR_TOTAL, then adds them one by one while the remaining
 * amount shrinks, and finally has the screen reopen the query without the taken ones. The query
 * must be open before the form is shown, and rVALOR_TOTAL set before the click.
 */
#include "purchase/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include <algorithm>
#include <set>

#include "frame/C_EntryGrid2.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

namespace purchase {

using namespace platform::ui;
using platform::db::Query;
using rtl::Decimal;

GlobalForm<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3> F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3;

namespace {

QString txt(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(Form* owner)
    : TF_Single_Form(owner), tela_(qobject_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo*>(owner)) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3"));
    const QString titulo = QStringLiteral("Titulo Adiantamento");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 = this;
    resize(1100, 420);
    // The cast gives null for a missing owner or one of another class. This check must stay ahead
    // of the grid below, the first code to use `tela_`.
    if (!tela_) throw rtl::Exception(txt("A lista de adiantamentos é aberta pela importação de XML."));

    btnAdicionaVencimento = ToolBar1->AddButton(QStringLiteral("btnAdicionaVencimento"), txt("Adiciona no Vencimento"));
    btnAdicionaVencimento->setToolTip(txt("Adiciona no Vencimento"));
    btnAdicionaVencimento->resize(btnAdicionaVencimento->fontMetrics().horizontalAdvance(btnAdicionaVencimento->text()) + 16,
                                  btnAdicionaVencimento->height());
    btnAdicionaVencimento->OnClick = [this](QObject* s) { btnAdicionaVencimentoClick(s); };
    ToolBar1->PlaceInOrder();

    // The grid sits on the screen's own data source, so moving through records here moves the
    // screen's query as well.
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), tela_->DS_Titulo_Adiantamento);
    Panel::SetAlign(DBGrid1, Align::Client);
    ColunasAdiantamentos(*DBGrid1);
    DBGrid1->SetMultiSelect(true);
    DBGrid1->OnTitleClick = [this](Grid& g, int coluna) { DBGrid1TitleClick(g, coluna); };
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    MostraOrdemCompraAdiantamentos(*DBGrid1, *tela_->Q_Titulo_Adiantamento);
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::DBGrid1TitleClick(Grid& g, int coluna) { velmo::OrdenaPorColuna(g, coluna); }

// Leaves the query on the last record it visited; callers must position it again before reading a
// row. An empty selection gives zero.
Decimal TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::SomaValorAbertoSelecionados() {
    Query& q = *tela_->Q_Titulo_Adiantamento;
    Decimal soma;
    for (int r : DBGrid1->SelectedRecords()) {
        q.SetRecNo(r + 1);
        soma += q.FieldByName(QStringLiteral("VALOR_ABERTO")).AsDecimal();
    }
    return soma;
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::btnAdicionaVencimentoClick(QObject*) {
    std::vector<int> linhas = DBGrid1->SelectedRecords();
    if (linhas.empty()) Recusa(txt("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"), MsgDlgType::mtError, DBGrid1);
    // What this click adds comes on top of the advances the note already takes: the note's
    // total bounds them all (a single first pick is cut down to it instead).
    const Decimal jaTomado = tela_->SomaTitulosAdiantamento();
    // With a total of 1000, picks of 600 and 500 are refused, and so is a pick of 700 when 400 is
    // already taken; a sum of exactly 1000 passes. A lone pick of 1500 with nothing taken skips
    // these tests and goes on with 1000 as its limit.
    if (linhas.size() > 1 || jaTomado != Decimal()) {
        const Decimal soma = jaTomado + SomaValorAbertoSelecionados();
        // Zero against zero needs its own refusal, because the comparison below (0 < 0) would let
        // it through.
        if (soma == Decimal() && rVALOR_TOTAL == Decimal())
            Recusa(txt("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"), MsgDlgType::mtWarning, DBGrid1);
        if (rVALOR_TOTAL < soma)
            Recusa(txt("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"),
                   MsgDlgType::mtWarning, DBGrid1);
    }
    auto& titulos = *tela_->RxMTitulos;
    // Keys of the advances the note already has. Rows without a title key are passed over.
    std::set<qint64> tomados;
    {
        platform::db::ControlsOff quieto(titulos);
        for (titulos.First(); !titulos.Eof(); titulos.Next())
            if (!titulos.FieldByName(QStringLiteral("SequencialTitulo")).IsNull())
                tomados.insert(titulos.FieldByName(QStringLiteral("SequencialTitulo")).AsInteger());
    }
    // The list leaves out every advance the note takes, those of earlier clicks too.
    velmo::LimpaClausulaIn(1);
    // List 1 is filled again from `tomados` on each click, and the loop below adds every new title
    // to both, so they match when the query is reopened.
    if (!tomados.empty()) velmo::InsereClausulaInNumeros(1, QList<long long>(tomados.begin(), tomados.end()));
    // Titles are added in list order, which also settles which ones come before an unsettled title
    // that stops the loop.
    std::sort(linhas.begin(), linhas.end());
    Query& q = *tela_->Q_Titulo_Adiantamento;
    // Run only once the loop is done or being left, because `linhas` holds record positions of the
    // query as it is open now.
    auto reabre = [this] { tela_->AbreTitulosAdiantamento(); };
    // What the note can still take. With a total of 1000 and 300 taken it starts at 700; adding
    // 200 and then 400 leaves 500 and then 100.
    Decimal restante = rVALOR_TOTAL - jaTomado;
    for (int r : linhas) {
        q.SetRecNo(r + 1);
        const qint64 titulo = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
        if (tomados.count(titulo)) continue;
        // The settled test is made title by title: those added earlier in this click stay on the
        // note. The list is therefore reopened before the abort, so that it leaves them out.
        if (q.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) {
            MessageDlg(txt("O adiantamento não está liquidado! Efetue a liquidação deste título (") +
                           q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() + txt(") para poder inclui-lo nos Vencimentos desta Nota!"),
                       MsgDlgType::mtError, mbOK);
            reabre();
            rtl::Abort();
        }
        // The amount returned by the screen is subtracted, not VALOR_ABERTO, since a title may be
        // taken for less than its open value.
        restante -= tela_->AdicionaTituloAdiantamento(q, restante, true);
        velmo::InsereClausulaIn(1, titulo);
        tomados.insert(titulo);
    }
    reabre();
}

}  // namespace purchase
