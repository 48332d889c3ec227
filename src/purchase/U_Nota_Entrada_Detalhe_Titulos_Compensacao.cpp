/*
 * Lists open receivables in a grid, lets the clerk tick them and leaves the keys of the ticked
 * ones in the session's selection. The constructor wires the query, the grid and the buttons;
 * vSequencialNotaEntrada has to be set before the query is opened. The marking buttons change
 * SELECIONADO on the rows the grid shows, and OK reads the same rows back through the grid, so
 * both work on what the clerk sees. InseriuCompensacao, together with the modal result, tells the
 * caller whether a choice was made.
 */
#include "purchase/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Titulos_Compensacao_SQL.h"

namespace purchase {

using namespace platform::ui;

GlobalForm<TF_Nota_Entrada_Detalhe_Titulos_Compensacao> F_Nota_Entrada_Detalhe_Titulos_Compensacao;

TF_Nota_Entrada_Detalhe_Titulos_Compensacao::TF_Nota_Entrada_Detalhe_Titulos_Compensacao(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Titulos_Compensacao"));
    const QString titulo = QStringLiteral("Adicionar Títulos a Receber");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_Nota_Entrada_Detalhe_Titulos_Compensacao = this;
    resize(900, 480);

    Q_Titulo_Compensacao = velmo::CriaConsulta(this, "Q_Titulo_Compensacao", Q_Titulos_A_Compensar_SQL);
    // The ticks stay in the list: nothing of it is ever written.
    velmo::LigaAtualizacao(*Q_Titulo_Compensacao, Upd_Titulo_Compensacao, "", "", "");
    // The note's key is read at each opening and not at construction, so the same form can serve
    // another note: set vSequencialNotaEntrada, then open the query again.
    Q_Titulo_Compensacao->BeforeOpen = [this](platform::db::DataSet&) {
        Q_Titulo_Compensacao->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(qint64(vSequencialNotaEntrada));
    };
    Q_Titulo_Compensacao->AfterOpen = [](platform::db::DataSet& d) {
        if (auto* f = d.FindField(QStringLiteral("VALOR_ABERTO"))) f->DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    DS_Titulo_Compensacao = new DataSource(this, QStringLiteral("DS_Titulo_Compensacao"), Q_Titulo_Compensacao);

    btnAdiciona = ToolBar1->AddButton(QStringLiteral("btnAdiciona"), QStringLiteral("&OK"), QStringLiteral("Adiciona à Compensação"));
    btnAdiciona->OnClick = [this](QObject* s) { btnAdicionaClick(s); };
    B_Sair->setText(QStringLiteral("&Cancela"));
    SetTag(btnAdiciona, 0);
    SetTag(B_Sair, 1);

    GroupBox1 = new GroupBox(Panel_Client, QStringLiteral("GroupBox1"), QStringLiteral(" Selecionar Títulos "));
    Panel::SetAlign(GroupBox1, Align::Client);
    auto* v = new QVBoxLayout(GroupBox1);
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    view_Titulo = new DBGrid(GroupBox1, QStringLiteral("view_Titulo"), DS_Titulo_Compensacao);
    view_Titulo->AddColumns({{.Caption = QString(), .FieldName = QStringLiteral("SELECIONADO"), .Width = 30, .CheckBox = true},
                             {.Caption = QStringLiteral("Empresa"), .FieldName = QStringLiteral("CODIGO_EMPRESA"), .Width = 60},
                             {.Caption = QStringLiteral("Empresa Local"), .FieldName = QStringLiteral("CODIGO_EMPRESA_LOCAL"), .Width = 80},
                             {.Caption = QStringLiteral("Espécie"), .FieldName = QStringLiteral("CODIGO_ESPECIE"), .Width = 60},
                             {.Caption = QStringLiteral("Chave"), .FieldName = QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), .Width = 70},
                             {.Caption = QStringLiteral("Título"), .FieldName = QStringLiteral("NUMERO_TITULO"), .Width = 90},
                             {.Caption = QStringLiteral("Emissão"), .FieldName = QStringLiteral("DATA_EMISSAO"), .Width = 80},
                             {.Caption = QStringLiteral("Vencimento"), .FieldName = QStringLiteral("DATA_VENCIMENTO"), .Width = 80},
                             {.Caption = QStringLiteral("Favorecido"), .FieldName = QStringLiteral("FAVORECIDO"), .Width = 200},
                             {.Caption = QStringLiteral("Moeda"), .FieldName = QStringLiteral("CIFRA"), .Width = 50},
                             {.Caption = QStringLiteral("Valor"), .FieldName = QStringLiteral("VALOR_ABERTO"), .Width = 100, .Alignment = direita}});
    view_Titulo->Summaries = {{.Column = QStringLiteral("VALOR_ABERTO")}};
    view_Titulo->ShowFooter = true;
    v->addWidget(view_Titulo, 1);
    auto* h = new QHBoxLayout;
    // The width is taken from the caption in the button's own font plus 24 pixels of margin, so a
    // longer caption is not cut. Captions go through UTF-8 because of accents as in "Seleção"; the
    // object names are plain ASCII.
    const auto botao = [&](const char* nome, const char* rotulo) {
        auto* b = new SpeedButton(GroupBox1, QString::fromLatin1(nome), QString::fromUtf8(rotulo));
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
        h->addWidget(b);
        return b;
    };
    b_DesmarcarTodos = botao("b_DesmarcarTodos", "Desmarcar Todos");
    b_MarcarTodos = botao("b_MarcarTodos", "Selecionar Todos");
    b_InverterSelecao = botao("b_InverterSelecao", "Inverter Seleção");
    h->addStretch();
    v->addLayout(h);
    b_DesmarcarTodos->OnClick = [this](QObject* s) { b_DesmarcarTodosClick(s); };
    b_MarcarTodos->OnClick = [this](QObject* s) { b_MarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](QObject* s) { b_InverterSelecaoClick(s); };
}

// The flag is cleared at each showing, so a choice confirmed in an earlier showing of the same
// form is not taken for a new one.
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    velmo::OrdenaBotoesToolBar(ToolBar1);
    InseriuCompensacao = false;
}

// Cancelling resets only the flag. The selection under key 3 is not touched here and may still
// hold the keys of an earlier choice, so a caller has to go by InseriuCompensacao or the modal
// result and not by the selection.
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::B_SairClick(QObject* sender) {
    TF_Single_Form::B_SairClick(sender);
    InseriuCompensacao = false;
}

// Each shown row in its shown order, as the current one; the current row and the grid come back
// once at the end.
template <class F>
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::paraCadaLinha(F&& f) {
    platform::db::Query& q = *Q_Titulo_Compensacao;
    // With the query closed or without rows there is no record to move to, and the marking buttons
    // do nothing.
    if (!q.Active() || q.IsEmpty()) return;
    platform::db::ControlsOff quieto(q, platform::db::ControlsOff::KeepRecord);
    const int linhas = view_Titulo->ViewRowCount();
    for (int i = 0; i < linhas; ++i) {
        // RecordOfViewRow counts records from 0 and SetRecNo from 1, hence the + 1: if the first
        // grid row shows record 4, the query moves to record number 5. Going through the view
        // keeps this right when the grid is sorted differently from the query.
        q.SetRecNo(view_Titulo->RecordOfViewRow(i) + 1);
        f(q);
    }
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::MarcaTitulos(int valor) {
    paraCadaLinha([valor](platform::db::Query& q) {
        platform::db::Field& s = q.FieldByName(QStringLiteral("SELECIONADO"));
        // A row that already has the wanted tick is passed over, which spares it a needless Edit
        // and Post.
        if (s.AsInteger() == valor) return;
        q.Edit();
        s.SetValue(valor);
        q.Post();
    });
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::InverteSelecao() {
    paraCadaLinha([](platform::db::Query& q) {
        platform::db::Field& s = q.FieldByName(QStringLiteral("SELECIONADO"));
        // Any value other than 1 counts as not ticked and becomes 1; a 1 becomes 0.
        const int novo = s.AsInteger() == 1 ? 0 : 1;
        q.Edit();
        s.SetValue(novo);
        q.Post();
    });
}

// Counts through the grid's values and not through the query, so the current row does not move and
// the method can stay const.
int TF_Nota_Entrada_Detalhe_Titulos_Compensacao::ContaSelecionados() const {
    int n = 0;
    for (int i = 0; i < view_Titulo->ViewRowCount(); ++i)
        if (view_Titulo->Value(view_Titulo->RecordOfViewRow(i), QStringLiteral("SELECIONADO")).toInt() == 1) ++n;
    return n;
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::btnAdicionaClick(QObject*) {
    QList<long long> escolhidos;
    for (int i = 0; i < view_Titulo->ViewRowCount(); ++i) {
        const int r = view_Titulo->RecordOfViewRow(i);
        if (view_Titulo->Value(r, QStringLiteral("SELECIONADO")).toInt() == 1)
            escolhidos << view_Titulo->Value(r, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).toLongLong();
    }
    // The empty choice is refused before the session's selection is touched, so that selection
    // stays as it was and the form stays open. The lines below count on Abort leaving the method:
    // they need at least one key.
    if (escolhidos.isEmpty()) {
        MessageDlg(QStringLiteral("Não há Títulos selecionados!"), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    // Only the choice: the offsets are written with the payable they belong to.
    velmo::LimpaClausulaIn(3);
    // The keys go in after the clearing above, in the order shown, so none from an earlier choice
    // is mixed with them.
    velmo::InsereClausulaInNumeros(3, escolhidos);
    InseriuCompensacao = true;
    SetModalResult(mrOk);
    Close();
}

}  // namespace purchase
