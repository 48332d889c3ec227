#include "frame/C_EntryGrid2.h"

#include <QContextMenuEvent>

#include <memory>

#include "frame/U_FiltroGlobal.h"
#include "frame/U_Listagem.h"
#include "frame/U_Marcadores.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace velmo {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;

Direitos LeDireitos() {
    Sql consulta(QString::fromUtf8(LeDireitos_SQL));
    auto& q = consulta.Open();
    Direitos d;
    d.NO_Insert = q.FieldByName(QStringLiteral("NO_INSERT")).AsInteger() == 1;
    d.NO_Update = q.FieldByName(QStringLiteral("NO_UPDATE")).AsInteger() == 1;
    d.NO_Delete = q.FieldByName(QStringLiteral("NO_DELETE")).AsInteger() == 1;
    return d;
}

void CopiaRegistros(platform::db::DataSet& target, platform::db::DataSet& source) {
    target.Close();
    target.Open();
    if (!source.Active()) return;
    platform::db::ControlsOff off{source};
    const auto marca = source.GetBookmark();
    const int n = std::min(target.FieldCount(), source.FieldCount());
    for (source.First(); !source.Eof(); source.Next()) {
        target.Append();
        for (int i = 0; i < n; ++i) target.Fields(i).SetValue(source.Fields(i).Value());
        target.Post();
    }
    if (source.BookmarkValid(marca)) source.GotoBookmark(marca);
}

void OrdenaQueryTexto(platform::ui::Grid& grid, int column, bool alternada) {
    auto* q = qobject_cast<Query*>(grid.DataSet());
    if (!q || column < 0 || column >= int(grid.Columns().size())) return;
    platform::db::Field* f = q->Active() ? q->FindField(grid.Columns()[size_t(column)].FieldName) : nullptr;
    if (!f) return;
    const QString campo = f->ServerName();
    const QString sql = TextoDasLinhas(q->SQL());
    const QStringList linhas = alternada ? OrdemAlternada(sql, campo) : OrdemPorColuna(sql, campo);
    // A generation-2 list remembers the ordering of its filtered query for its next filter.
    auto* lista = qobject_cast<TF_EntryGrid2*>(q->parent());
    if (!lista) lista = qobject_cast<TF_EntryGrid2*>(grid.window());
    if (lista && lista->MainTableFiltro == q) {
        lista->ULTIMO_ORDER_BY_Filtro = CampoEntreAspas(campo);
        q->SetSqlLines(linhas);
        lista->AbreMainTableFiltro();
        return;
    }
    ReabreComSql(*q, linhas);
}

void OrdenaPorColuna(platform::ui::Grid& grid, int column) { OrdenaQueryTexto(grid, column, false); }

TF_EntryGrid2::TF_EntryGrid2(Form* owner) : TF_Global_Form(owner, 2) {
    setObjectName(QStringLiteral("F_EntryGrid2"));
    KeyPreview = true;
    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    Novo1 = PopupMenu1->AddItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = PopupMenu1->AddItem(QStringLiteral("Altera1"), QStringLiteral("&Altera"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = PopupMenu1->AddItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenu1->addSeparator();
    Filtro1 = PopupMenu1->AddItem(QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = PopupMenu1->AddItem(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator();
    Sair1 = PopupMenu1->AddItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4));
    PopupMenu1->addSeparator();
    Permisses1 = PopupMenu1->AddItem(QStringLiteral("Permisses1"), QStringLiteral("Permissões"));

    B_Novo = ToolBar1->AddButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"));
    B_Altera = ToolBar1->AddButton(QStringLiteral("B_Altera"), QStringLiteral("&Altera"), QStringLiteral("Altera o registro corrente"));
    B_Exclui = ToolBar1->AddButton(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"), QStringLiteral("Exclui o registro corrente"));
    auto* sep5 = new Panel(ToolBar1, QStringLiteral("ToolButton5"));
    sep5->resize(8, 26);
    ToolBar1->AddControl(sep5);
    B_Filtro = ToolBar1->AddButton(QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"));
    B_Print = ToolBar1->AddButton(QStringLiteral("B_Print"), QStringLiteral("&Imprime"), QStringLiteral("Imprime relatório de conferência"));
    auto* sep6 = new Panel(ToolBar1, QStringLiteral("ToolButton6"));
    sep6->resize(8, 26);
    ToolBar1->AddControl(sep6);
    B_Sair = ToolBar1->AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"));

    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    B_Filtro->OnClick = [this](QObject* s) { B_FiltroClick(s); };
    B_Print->OnClick = [this](QObject* s) { B_PrintClick(s); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](QObject* s) { Novo1Click(s); };
    Altera1->OnClick = [this](QObject* s) { Altera1Click(s); };
    Exclui1->OnClick = [this](QObject* s) { Exclui1Click(s); };
    Filtro1->OnClick = [this](QObject* s) { Filtro1Click(s); };
    Imprime1->OnClick = [this](QObject* s) { Imprime1Click(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnDestroy = [this](QObject* s) { FormDestroy(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TF_EntryGrid2::contextMenuEvent(QContextMenuEvent* e) { PopupMenu1->popup(e->globalPos()); }

void TF_EntryGrid2::FormCreate(QObject*) { DefineTelaListaCriada(true); }

void TF_EntryGrid2::FormShow(QObject*) {
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    if (MainTableFiltro) SQL_INICIAL_Filtro = MainTableFiltro->SqlText();
    Application::ProcessMessages();
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    // Without the right the record still opens, read-only.
    B_Altera->setText(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    B_Exclui->setEnabled(!NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    if (MainTable) MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(QObject*) {
    if (MainTable) MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(QObject*, QChar& key) {
    if (key != QChar(13)) return;
    key = QChar(0);
    SelectNext(true);
}

void TF_EntryGrid2::B_SairClick(QObject*) { Close(); }
void TF_EntryGrid2::B_NovoClick(QObject*) {}
void TF_EntryGrid2::B_AlteraClick(QObject*) {}
void TF_EntryGrid2::B_ExcluiClick(QObject*) {}

void TF_EntryGrid2::AbreMainTableFiltro() {
    if (!MainTableFiltro) return;
    CursorAmpulheta ampulheta;
    // The user's own criterion only reads.
    if (!ULTIMO_CRITERIO_Filtro.trimmed().isEmpty() && MainTableFiltro->database())
        SomenteLeitura(*MainTableFiltro->database(), [this] { MainTableFiltro->Open(); });
    else
        MainTableFiltro->Open();
}

void TF_EntryGrid2::filtra(const QString& condicaoExtra, bool oculto) {
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    if (!MainTableFiltro) return;
    const QString anterior = MainTableFiltro->SqlText();
    auto dialogo = std::unique_ptr<TF_FiltroGlobal, void (*)(TF_FiltroGlobal*)>(
        Form::Create<TF_FiltroGlobal>(nullptr), [](TF_FiltroGlobal* f) { f->Free(); });
    dialogo->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    dialogo->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
    dialogo->CONDICAO_EXTRA = condicaoExtra;
    dialogo->ValoresAdicionados = ULTIMOS_VALORES_Filtro;
    dialogo->DefineItensOrdem(ListaDeVirgulas(ULTIMO_ORDER_BY_Filtro));
    const QString novo = dialogo->Filtro(MainTableFiltro, oculto);
    const std::vector<ValorParametro> parametros = dialogo->ParametersValues;
    const platform::db::Params adicionados = dialogo->ValoresAdicionados;
    const QString memo = dialogo->MemoWhere->Text();
    const QString ordem = TextoVirgulas(dialogo->ItensOrdem());
    const QString extra = dialogo->CONDICAO_EXTRA;
    dialogo.reset();
    if (novo.compare(anterior, Qt::CaseInsensitive) == 0) return;
    const QString criterioAnterior = ULTIMO_CRITERIO_Filtro;
    ULTIMO_CRITERIO_Filtro = memo;
    MainTableFiltro->SetSql(novo);
    RestauraParametros(*MainTableFiltro, parametros);
    RestauraParametros(*MainTableFiltro, adicionados);
    try {
        AbreMainTableFiltro();
    } catch (const std::exception& e) {
        // A criterion the database refuses never reaches the list: it keeps its statement.
        ULTIMO_CRITERIO_Filtro = criterioAnterior;
        MainTableFiltro->SetSql(anterior);
        RestauraParametros(*MainTableFiltro, parametros);
        AbreMainTableFiltro();
        const auto* banco = dynamic_cast<const platform::db::DbError*>(&e);
        if (!banco || !banco->serverMessage.isEmpty()) throw;
        MessageDlg(MensagemErroFiltro(e), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    ULTIMO_ORDER_BY_Filtro = ordem;
    ULTIMOS_VALORES_Filtro = adicionados;
    if (oculto) ULTIMA_CONDICAO_EXTRA = extra;
}

void TF_EntryGrid2::B_FiltroClick(QObject*) { filtra(ULTIMA_CONDICAO_EXTRA, false); }

void TF_EntryGrid2::AplicaFiltro(const QString& condicao) { filtra(condicao, true); }

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica) {
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty()) return;
    platform::db::UpdateSql* upd = MainTable->UpdateObject;
    const QString modificacao = upd ? upd->ModifySQL : QString();
    rtl::ScopeExit restaura{[upd, &modificacao] {
        if (upd) upd->ModifySQL = modificacao;
    }};
    // The key column is a name of this screen's own query, never outside input.
    Query q;
    q.SetSqlLines({QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" ) X"),
                   QStringLiteral(" WHERE ") + CampoEntreAspas(MainTable->FieldByName(pChaveUnica).ServerName()) +
                       QStringLiteral(" = :pChaveUnica")});
    for (int i = 0; i < q.ParamCount(); ++i) {
        auto& p = q.ParamAt(i);
        if (p.name().compare(QStringLiteral("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            auto& f = MainTable->FieldByName(pChaveUnica);
            p.setDataType(f.DataType());
            p.setValue(f.Raw());
        } else if (auto* mp = MainTable->ParamsList().find(p.name())) {
            p.setDataType(mp->dataType());
            p.setValue(mp->value());
        }
    }
    q.Open();
    if (q.IsEmpty()) return;
    // The fresh values become the row's stored values: a harmless statement applies them.
    if (upd) upd->ModifySQL = QStringLiteral("/* valores relidos */");
    MainTable->Edit();
    const int n = std::min(q.FieldCount(), MainTable->FieldCount());
    for (int i = 0; i < n; ++i) MainTable->Fields(i).SetValue(q.Fields(i).Raw());
    MainTable->Post();
    MainTable->ApplyUpdates();
    MainTable->CommitUpdates();
}

void TF_EntryGrid2::B_PrintClick(QObject*) {
    const QString titulo = QStringLiteral("Listagem ") + windowTitle();
    if (Grid) {
        std::unique_ptr<TF_Listagem> listagem(new TF_Listagem(this));
        F_Listagem = listagem.get();
        listagem->CriaRelatorio(*Grid);
        listagem->QRLabel1->texto = titulo;
        VisualizaRelatorio(*listagem);
    } else if (cxGridTV || cxGridBandTV) {
        std::unique_ptr<TF_Listagem5> listagem(new TF_Listagem5(this));
        F_Listagem5 = listagem.get();
        if (cxGridTV)
            listagem->CriaRelatorio(*cxGridTV);
        else
            listagem->CriaRelatorioEmBandas(*cxGridBandTV);
        listagem->QRLabel1->texto = titulo;
        VisualizaRelatorio(*listagem);
    }
}

void TF_EntryGrid2::OnCliqueTitulo(platform::ui::Grid& grid, int column) { OrdenaQueryTexto(grid, column, true); }

}  // namespace velmo
