#include "frame/C_EntryGrid5.h"

#include <memory>

#include "frame/U_FiltroGlobal.h"
#include "frame/U_Listagem.h"
#include "frame/U_Marcadores.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/rtl/ScopeExit.h"

namespace velmo {

using namespace platform::ui;
using platform::db::Query;

QString SqlCriterios() {
    return QString::fromUtf8(Criterios_SQL);
}

namespace {
const QString kComentarioAlterar = QStringLiteral("/* inserido para permitir alterar */");
const QString kComentarioInserir = QStringLiteral("/* inserido para permitir inserir */");
const QString kComentarioExcluir = QStringLiteral("/* inserido para permitir excluir */");

void traduz(Form* f, const char* comp, const char* pt, const char* es, const char* en) {
    f->AddTranslation(QString::fromUtf8(comp), QStringLiteral("Caption"),
                      {QString::fromUtf8(pt), QString::fromUtf8(es), QString::fromUtf8(en)});
}
}  // namespace

TF_EntryGrid5::TF_EntryGrid5(Form* owner) : TF_Global_Form(owner, 5) {
    setObjectName(QStringLiteral("F_EntryGrid5"));
    KeyPreview = false;
    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    Novo1 = PopupMenu1->AddItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = PopupMenu1->AddItem(QStringLiteral("Altera1"), QStringLiteral("&Altera"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = PopupMenu1->AddItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenu1->addSeparator();
    Filtro1 = PopupMenu1->AddItem(QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = PopupMenu1->AddItem(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator();
    Sair1 = PopupMenu1->AddItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4));

    MainTable = new Query(this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    MainTable->CachedUpdates = true;
    MainTable->UpdateObject = &UPD_MainTable;
    MainTable->AfterOpen = [this](platform::db::DataSet& d) { MainTableAfterOpen(d); };
    MainTable->AfterPost = [this](platform::db::DataSet& d) { MainTableAfterPost(d); };
    MainTable->AfterDelete = [this](platform::db::DataSet& d) { MainTableAfterDelete(d); };
    DS_MainTable = new DataSource(this, QStringLiteral("DS_MainTable"), MainTable);
    Q_Criterio_Filtro2 = new Query(this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    Q_Criterio_Filtro2->SetSql(SqlCriterios());
    Q_Criterio_Filtro2->CachedUpdates = true;
    Upd_Criterio.ModifySQL = kComentarioAlterar;
    Upd_Criterio.InsertSQL = kComentarioInserir;
    Upd_Criterio.DeleteSQL = kComentarioExcluir;
    Q_Criterio_Filtro2->UpdateObject = &Upd_Criterio;

    B_Novo = ToolBar1->AddButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"));
    B_Altera = ToolBar1->AddButton(QStringLiteral("B_Altera"), QStringLiteral("&Altera"), QStringLiteral("Altera o registro corrente"));
    B_Exclui = ToolBar1->AddButton(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"), QStringLiteral("Exclui o registro corrente"));
    auto* sep1 = new Panel(ToolBar1, QStringLiteral("Template_Separator1"));
    sep1->resize(1, 26);
    ToolBar1->AddControl(sep1);
    B_Localiza = ToolBar1->AddButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"), QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal = ToolBar1->AddButton(QStringLiteral("B_Pesquisa_Principal"), QStringLiteral("&Pesquisa"));
    B_Pesquisa_Principal->setVisible(false);
    B_Filtro = ToolBar1->AddButton(QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"));
    B_Print = ToolBar1->AddButton(QStringLiteral("B_Print"), QStringLiteral("&Imprime"), QStringLiteral("Imprime relatório de conferência"));
    auto* sep2 = new Panel(ToolBar1, QStringLiteral("Template_Separator2"));
    sep2->resize(1, 26);
    ToolBar1->AddControl(sep2);
    B_Sair = ToolBar1->AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));

    traduz(this, "B_Novo", "&Novo", "&Nuevo", "&New");
    traduz(this, "B_Altera", "&Altera", "&Edita", "&Edit");
    traduz(this, "B_Exclui", "&Exclui", "&Borra", "&Delete");
    traduz(this, "B_Filtro", "&Filtro", "&Filtro", "&Filter");
    traduz(this, "B_Localiza", "&Localiza", "En&contra", "&Find");
    traduz(this, "B_Print", "&Imprime", "&Imprime", "&Print");
    traduz(this, "B_Sair", "&Sair", "&Salir", "E&xit");
    AddString(QStringLiteral("IDS_0"), {QStringLiteral("Listagem "), QStringLiteral("Listado"), QStringLiteral("Report")});

    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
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
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
    OnDestroy = [this](QObject* s) { FormDestroy(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TF_EntryGrid5::FormCreate(QObject*) { DefineTelaListaCriada(true); }

void TF_EntryGrid5::FormShow(QObject*) {
    Q_Criterio_Filtro2->Close();
    Q_Criterio_Filtro2->Open();
    Application::ProcessMessages();
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    MainTable->Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(QObject*, CloseAction&) { Q_Criterio_Filtro2->Close(); }
void TF_EntryGrid5::FormDestroy(QObject*) { MainTable->Close(); }

void TF_EntryGrid5::FormKeyPress(QObject*, QChar& key) {
    if (key != QChar(13)) return;
    QWidget* active = ActiveControl();
    for (QWidget* w = active; w; w = w->parentWidget())
        if (auto* g = dynamic_cast<platform::ui::Grid*>(w)) {
            g->SelectNextColumn();
            return;
        }
    key = QChar(0);
    SelectNext(true);
}

void TF_EntryGrid5::B_SairClick(QObject*) { Close(); }

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->setEnabled(!NO_Insert);
    const bool temLinha = MainTable->Active() && !MainTable->IsEmpty();
    // A hidden button keeps its state.
    if (!B_Altera->isHidden()) B_Altera->setEnabled(temLinha);
    if (!B_Print->isHidden()) B_Print->setEnabled(temLinha);
    if (!B_Exclui->isHidden()) B_Exclui->setEnabled(temLinha && !NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_LocalizaClick(QObject*) { SetActiveControl(nullptr); }

void TF_EntryGrid5::B_FiltroClick(QObject*) {
    F_FiltroGlobal2 = Form::Create<TF_FiltroGlobal2>(this);
    rtl::ScopeExit libera{[this] {
        if (F_FiltroGlobal2) F_FiltroGlobal2->Free();
        F_FiltroGlobal2 = nullptr;
    }};
    CopiaRegistros(*F_FiltroGlobal2->Q_Criterio, *Q_Criterio_Filtro2);
    platform::db::Query* q = MainTable;
    F_FiltroGlobal2->Filtro(q);
    if (F_FiltroGlobal2->OK) CopiaRegistros(*Q_Criterio_Filtro2, *F_FiltroGlobal2->Q_Criterio);
}

void TF_EntryGrid5::B_PrintClick(QObject*) {
    if (!Grid && !cxGridTV && !cxGridBandTV) return;
    std::unique_ptr<TF_Listagem5> listagem(new TF_Listagem5(this));
    F_Listagem5 = listagem.get();
    if (Grid)
        listagem->CriaRelatorio(*Grid);
    else if (cxGridTV)
        listagem->CriaRelatorio(*cxGridTV);
    else
        listagem->CriaRelatorioEmBandas(*cxGridBandTV);
    listagem->QRLabel1->texto = Str(QStringLiteral("IDS_0")) + windowTitle();
    VisualizaRelatorio(*listagem);
}

void TF_EntryGrid5::CliqueTitulo(platform::ui::Grid& grid, int column) {
    OrdenaPeloTitulo(grid, column, InclusaoWhere::SemMarcadorNoTexto);
}

void TF_EntryGrid5::CliqueTituloCxGrid(platform::ui::Grid& view, int column, bool ordenadaAscendente) {
    OrdenaPeloTitulo(view, column, InclusaoWhere::SemMarcadorNoTexto,
                     ordenadaAscendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
}

}  // namespace velmo
