// The template printer's screen: choosing a template, its parameter fields and their searches,
// and the datasets of a run.
#include "edoc/U_ImprimeDocumento.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include "edoc/U_ImprimeDocumento_SQL.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/os/Folders.h"
#include "platform/print/Report.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::FieldType;
using platform::db::Query;
using platform::db::Sql;

platform::ui::GlobalForm<TF_ImprimeDocumento> F_ImprimeDocumento;

namespace {

const QString kAdvertenciaModelo = QStringLiteral(".:: Advertência ::.");

// The query parameter's type by the parameter's type; the stored text is compared without
// regard to case, so "NUMÉRICO" is a number as "Numérico" is.
FieldType tipoParametroModelo(const QString& tipo) {
    const QString t = tipo.trimmed().toUpper();
    if (t == QStringLiteral("CARACTER")) return FieldType::String;
    if (t == QStringLiteral("NUMÉRICO")) return FieldType::Numeric;
    if (t == QStringLiteral("DATA")) return FieldType::DateTime;
    return FieldType::Unknown;
}

QString aspasColunaModelo(const QString& nome) {
    QString n = nome;
    return u'"' + n.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QStringList linhasDoCampoModelo(const QString& texto) {
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList linhas = t.split(u'\n');
    while (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

}  // namespace

TF_ImprimeDocumento::TF_ImprimeDocumento(Form* owner) : TF_Print_Form5(owner) {
    setObjectName(QStringLiteral("F_ImprimeDocumento"));
    setWindowTitle(QStringLiteral("Impressão de Documentos"));
    AddTranslation(QString(), QStringLiteral("Caption"),
                   {QStringLiteral("Impressão de Documentos"), QStringLiteral("Impresión de Documentos"), QStringLiteral("Document Printing")});
    resize(520, 145);
    ImageList = QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView);

    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("Documento"));
    Label1->setGeometry(4, 44, 70, 17);
    edtDocumento = new Edit(this, QStringLiteral("edtDocumento"));
    edtDocumento->setGeometry(76, 40, 80, 21);
    btnDocumento = new SpeedButton(this, QStringLiteral("btnDocumento"));
    btnDocumento->setIcon(ImageList);
    btnDocumento->setAutoRaise(true);
    btnDocumento->setGeometry(158, 40, 23, 22);
    lblDocumento = new Label(this, QStringLiteral("lblDocumento"), QStringLiteral("<Nenhum>"));
    lblDocumento->setGeometry(186, 44, 326, 17);
    QFont negrito = lblDocumento->font();
    negrito.setBold(true);
    lblDocumento->setFont(negrito);

    gbParametros = new GroupBox(this, QStringLiteral("gbParametros"), QStringLiteral("Parâmetros"));
    gbParametros->resize(width(), 25);
    Panel::SetAlign(gbParametros, Align::Bottom);

    qryParametros = new Query(this);
    qryParametros->setObjectName(QStringLiteral("qryParametros"));
    qryParametros->SetSql(QString::fromUtf8(qryParametros_SQL));
    Q_Reports = new Query(this);
    Q_Reports->setObjectName(QStringLiteral("Q_Reports"));
    Q_Reports->SetSql(QString::fromUtf8(Q_Reports_SQL));
    pp_Reports = {QStringLiteral("_Reports"), Q_Reports};

    B_Visualiza->OnClick = [this](QObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](QObject* s) { B_VisualizaClick(s); };
    btnDocumento->OnClick = [this](QObject* s) { btnDocumentoClick(s); };
    edtDocumento->OnEnter = [this](QObject* s) { edtDocumentoEnter(s); };
    edtDocumento->OnChange = [this](QObject* s) { edtDocumentoChange(s); };
    edtDocumento->OnExit = [this](QObject* s) { edtDocumentoExit(s); };
    edtDocumento->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { edtDocumentoKeyDown(s, k, m); };
    gbParametros->OnEnter = [this](QObject* s) { gbParametrosEnter(s); };
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
    F_ImprimeDocumento = this;
}

TF_ImprimeDocumento::~TF_ImprimeDocumento() = default;

void TF_ImprimeDocumento::FormCreate(QObject* sender) {
    TF_Print_Form5::FormCreate(sender);
    // The user's own folder: the filled documents carry the template's file name, which
    // another user of the station must neither read nor replace.
    try {
        DiretorioTemp = platform::os::privateTempFolder();
    } catch (const std::exception&) {
        DiretorioTemp = velmo::GetNomeDiretorioTemp();
    }
    limparParametros();
}

void TF_ImprimeDocumento::FormClose(QObject*, CloseAction&) {
    liberarConsultas(numeroDocumento());
    fecharEditorTexto();
}

long long TF_ImprimeDocumento::numeroDocumento() const {
    bool ok = false;
    const long long n = edtDocumento->Text().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// ---- choosing a template ----------------------------------------------------------------------

void TF_ImprimeDocumento::edtDocumentoEnter(QObject*) { NovoDocumento.clear(); }

void TF_ImprimeDocumento::edtDocumentoChange(QObject*) { NovoDocumento = edtDocumento->Text(); }

void TF_ImprimeDocumento::edtDocumentoKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter) edtDocumentoExit(sender);
}

void TF_ImprimeDocumento::btnDocumentoClick(QObject*) {
    SetActiveControl(edtDocumento);
    auto* pesquisa = velmo::F_PesquisaGlobal5.get();
    if (!pesquisa) return;
    // The dialog is shared: no parameter value of an earlier search goes along.
    pesquisa->Query->Close();
    pesquisa->Query->ClearSql();
    const QVariant escolhido = pesquisa->Open(QString::fromUtf8(Q_PesquisaModelosUsuario_SQL), 1, 1, 2, velmo::pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull()) return;
    edtDocumento->setText(escolhido.toString());
    edtDocumentoExit(edtDocumento);
}

void TF_ImprimeDocumento::edtDocumentoExit(QObject*) {
    NovoDocumento = edtDocumento->Text();
    if (NovoDocumento == AntigoDocumento) return;
    bool ok = false;
    const long long antigo = AntigoDocumento.trimmed().toLongLong(&ok);
    liberarConsultas(ok ? antigo : 0);
    fecharEditorTexto();
    AntigoDocumento = NovoDocumento;
    limparParametros();
    lblDocumento->setText(QStringLiteral("<Nenhum>"));
    const QString texto = NovoDocumento.trimmed();
    if (texto.isEmpty()) return;
    // A text that is no number names no template (and is never sent to the database as one).
    const long long numero = texto.toLongLong(&ok);
    const QVariant descricao = ok ? velmo::RetornaValorCampo(QStringLiteral("VELMO.MODELO_DOCUMENTO"), QStringLiteral("DESCRICAO"),
                                                               QStringLiteral("ID_MODELO_DOCUMENTO"),
                                                               QString::fromUtf8(CondicaoModeloUsuario_SQL), numero)
                                  : QVariant();
    if (descricao.isNull() || !descricao.isValid())
        Recusa(QStringLiteral("Atenção! Documento não localizado. Por favor verifique."), MsgDlgType::mtWarning);
    lblDocumento->setText(descricao.toString());
    criarParametros(numero);
}

void TF_ImprimeDocumento::gbParametrosEnter(QObject*) {
    if (ActiveControl() == gbParametros) SelectNext(true);
}

// ---- parameter fields -------------------------------------------------------------------------

void TF_ImprimeDocumento::limparParametros() {
    for (QWidget* w : gbParametros->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete w;
    gbParametros->resize(gbParametros->width(), 25);
    resize(width(), 145);
    Panel::Realign(this);
}

void TF_ImprimeDocumento::criarParametros(long long ID) {
    qryParametros->Close();
    qryParametros->ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).setValue(ID);
    qryParametros->Open();
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const int limite = (tela ? tela->geometry().height() : 768) - 70;
    auto cresce = [&](int dy) {
        gbParametros->resize(gbParametros->width(), gbParametros->height() + dy);
        if (height() + dy <= limite) resize(width(), height() + dy);
    };
    int y = 0;
    for (qryParametros->First(); !qryParametros->Eof(); qryParametros->Next()) {
        const QString nome = qryParametros->FieldByName(QStringLiteral("NOME")).AsString();
        const QString tipo = qryParametros->FieldByName(QStringLiteral("TIPO")).AsString().trimmed().toUpper();
        const int tamanho = int(qryParametros->FieldByName(QStringLiteral("TAMANHO")).AsInteger());
        const int ordem = int(qryParametros->FieldByName(QStringLiteral("ORDEM")).AsInteger());
        const bool pesquisa = qryParametros->FieldByName(QStringLiteral("PESQUISA_DESCRICAO")).AsInteger() == 1;
        cresce(25);
        auto* rotulo = new Label(gbParametros, QStringLiteral("lbl") + nome, qryParametros->FieldByName(QStringLiteral("LABEL")).AsString());
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rotulo->setGeometry(2, y + 28, 100, 17);
        rotulo->show();
        QWidget* campo = nullptr;
        const bool lista = tipo == QStringLiteral("LISTA DE VALORES");
        if (tipo == QStringLiteral("CARACTER") || tipo == QStringLiteral("NUMÉRICO")) {
            auto* e = new Edit(gbParametros, nome);
            e->setText(qryParametros->FieldByName(QStringLiteral("VALOR_DEFAULT")).AsString());
            campo = e;
        } else if (tipo == QStringLiteral("DATA")) {
            auto* d = new DateEdit(gbParametros, nome);
            d->SetDate(rtl::Now().date());
            campo = d;
        } else if (lista) {
            auto* m = new Memo(gbParametros, nome);
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            m->setToolTip(QStringLiteral("Pressione Ctrl+ENTER para adicionar itens"));
            m->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers mods) { memoParametroKeyDown(s, k, mods); };
            campo = m;
            cresce(28);
        }
        int x = 104;
        if (campo) {
            campo->setGeometry(104, y + 25, tamanho, lista ? 50 : 21);
            SetTag(campo, ordem);
            campo->show();
            x = 104 + tamanho;
        }
        if (pesquisa && !lista) {
            auto* descricao = new Label(gbParametros, QStringLiteral("lblPsq") + nome);
            QFont f = descricao->font();
            f.setBold(true);
            descricao->setFont(f);
            SetFontColor(descricao, QColor(0, 0, 128));
            descricao->move(x + 27, y + 28);
            descricao->adjustSize();
            descricao->show();
            auto* botao = new SpeedButton(gbParametros, QStringLiteral("psq") + nome);
            botao->setIcon(ImageList);
            botao->setAutoRaise(true);
            botao->setGeometry(x + 2, y + 25, 23, 22);
            botao->OnClick = [this](QObject* s) { pesquisarParametro(s); };
            botao->show();
            if (auto* e = dynamic_cast<Edit*>(campo)) {
                e->OnExit = [this](QObject* s) { edtParametroExit(s); };
                e->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers mods) { edtParametroKeyDown(s, k, mods); };
            }
        } else if (pesquisa && lista) {
            auto* botao = new SpeedButton(gbParametros, QStringLiteral("psq") + nome);
            botao->setIcon(ImageList);
            botao->setAutoRaise(true);
            botao->setGeometry(x + 2, y + 50, 23, 22);
            botao->OnClick = [this](QObject* s) { pesquisarListaValores(s); };
            botao->show();
        }
        y += lista ? 50 : 25;
    }
    qryParametros->Close();
    Panel::Realign(this);
}

QWidget* TF_ImprimeDocumento::campoParametro(const QString& nome) const {
    for (QWidget* w : gbParametros->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if ((dynamic_cast<CustomEdit*>(w) || dynamic_cast<Memo*>(w)) && w->objectName().compare(nome, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

void TF_ImprimeDocumento::edtParametroKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_F3) return;
    if (auto* b = gbParametros->findChild<SpeedButton*>(QStringLiteral("psq") + sender->objectName())) b->Click();
}

void TF_ImprimeDocumento::memoParametroKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_F3) return;
    if (auto* b = gbParametros->findChild<SpeedButton*>(QStringLiteral("psq") + sender->objectName())) b->Click();
}

QString TF_ImprimeDocumento::sqlPesquisaParametro(long long ID, const QString& NOME) {
    return Sql(Q_SqlPesquisaParametro_SQL, {{QStringLiteral("NOME"), NOME}, {QStringLiteral("ID_MODELO_DOCUMENTO"), ID}}).Text();
}

void TF_ImprimeDocumento::edtParametroExit(QObject* sender) {
    auto* campo = qobject_cast<QLineEdit*>(sender);
    if (!campo) return;
    const QString nome = sender->objectName();
    auto* descricao = gbParametros->findChild<Label*>(QStringLiteral("lblPsq") + nome);
    if (!descricao) return;
    if (campo->text().isEmpty()) {
        descricao->clear();
        return;
    }
    const QString sql = sqlPesquisaParametro(numeroDocumento(), nome);
    QString texto;
    if (!sql.trimmed().isEmpty()) {
        platform::db::Database& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
        platform::db::SomenteLeitura(db, [&] {
            // The first column's name, then its rows equal to the typed text.
            Query colunas;
            colunas.SetSql(QString::fromUtf8(PesquisaColunas_Inicio_SQL) + sql + QString::fromUtf8(PesquisaColunas_Fim_SQL));
            colunas.Open();
            if (colunas.FieldCount() < 2) return;
            Query q;
            q.SetSql(QString::fromUtf8(PesquisaColunas_Inicio_SQL) + sql +
                     QString::fromUtf8(PesquisaValor_Fim_SQL).arg(aspasColunaModelo(colunas.Fields(0).ServerName())));
            q.ParamByName(QStringLiteral("VALORPESQUISA")).setAsString(campo->text());
            q.Open();
            if (!q.IsEmpty()) texto = q.Fields(1).AsString();
        });
    }
    descricao->setText(texto);
    descricao->adjustSize();
}

void TF_ImprimeDocumento::pesquisarParametro(QObject* sender) {
    const QString nome = sender->objectName().mid(3);
    auto* pesquisa = velmo::F_PesquisaGlobal5.get();
    if (!pesquisa) return;
    pesquisa->Query->Close();
    pesquisa->Query->ClearSql();
    const QVariant v = pesquisa->Open(sqlPesquisaParametro(numeroDocumento(), nome), 1, 1, 2, velmo::pgWordSearch);
    if (!v.isValid() || v.isNull()) return;
    QWidget* campo = campoParametro(nome);
    if (auto* m = dynamic_cast<Memo*>(campo)) {
        m->appendPlainText(v.toString());
        SetActiveControl(m);
    } else if (auto* e = dynamic_cast<CustomEdit*>(campo)) {
        e->setText(v.toString());
        if (dynamic_cast<Edit*>(e)) edtParametroExit(e);
        SetActiveControl(e);
    }
}

void TF_ImprimeDocumento::gravarListas() {
    for (QWidget* w : gbParametros->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (auto* m = dynamic_cast<Memo*>(w)) {
            velmo::LimpaClausulaIn(TagOf(m));
            const QStringList linhas = linhasDoCampoModelo(m->Text());
            if (!linhas.isEmpty()) velmo::InsereClausulaInTextos(TagOf(m), linhas);
        }
}

void TF_ImprimeDocumento::pesquisarListaValores(QObject* sender) {
    const QString nome = sender->objectName().mid(3);
    auto* pesquisa = velmo::F_PesquisaGlobal5.get();
    if (!pesquisa) return;
    const QString sql = sqlPesquisaParametro(numeroDocumento(), nome);
    pesquisa->Query->Close();
    pesquisa->Query->SetSql(sql);
    platform::db::Params& ps = pesquisa->Query->ParamsList();
    for (int i = 0; i < ps.count(); ++i) {
        QWidget* campo = campoParametro(ps[i].name());
        if (auto* d = dynamic_cast<DateEdit*>(campo)) ps[i].setAsDate(d->Date());
        else if (auto* m = dynamic_cast<Memo*>(campo)) ps[i].setAsString(linhasDoCampoModelo(m->Text()).value(0));
        else if (auto* e = dynamic_cast<CustomEdit*>(campo)) ps[i].setAsString(e->Text());
    }
    gravarListas();
    const QVariant v = pesquisa->Open(sql, 1, 2, 3, velmo::pgWordSearch);
    if (!v.isValid() || v.isNull()) return;
    if (auto* m = dynamic_cast<Memo*>(campoParametro(nome))) {
        m->appendPlainText(v.toString());
        SetActiveControl(m);
    }
}

// ---- the datasets of a run --------------------------------------------------------------------

void TF_ImprimeDocumento::criarConsultas(const QString& modo, long long ID) {
    Sql parametros(Q_ParametrosModelo_SQL, {{QStringLiteral("ID_MODELO_DOCUMENTO"), ID}});
    Query& p = parametros.Open();
    Sql consultas(Q_ConsultasModelo_SQL, {{QStringLiteral("ID_MODELO_DOCUMENTO"), ID}});
    Query& c = consultas.Open();
    for (c.First(); !c.Eof(); c.Next()) {
        const QString nome = c.FieldByName(QStringLiteral("NOME")).AsString();
        auto* q = new Query(this);
        q->setObjectName(QStringLiteral("RBqry_") + nome);
        q->SetSql(c.FieldByName(QStringLiteral("COMANDO_SQL")).AsString());
        for (p.First(); !p.Eof(); p.Next()) {
            platform::db::Param* prm = q->ParamsList().find(p.FieldByName(QStringLiteral("NOME")).AsString());
            if (!prm) continue;
            const FieldType tipo = tipoParametroModelo(p.FieldByName(QStringLiteral("TIPO")).AsString());
            if (p.FieldByName(QStringLiteral("PARAMETRO_INTERNO")).AsInteger() == 0) {
                const QString padrao = p.FieldByName(QStringLiteral("VALOR_DEFAULT")).AsString();
                const QDate data = QDate::fromString(padrao.trimmed(), QStringLiteral("dd/MM/yyyy"));
                if (tipo == FieldType::DateTime && data.isValid()) prm->setAsDateTime(QDateTime(data, QTime(0, 0)));
                else prm->setAsString(padrao);
            }
            if (tipo != FieldType::Unknown) prm->setDataType(tipo);
        }
        auto* ds = new DataSource(this, QStringLiteral("RBds_") + nome, q);
        Q_UNUSED(ds);
        if (modo == QLatin1String("R")) {
            auto* pp = new QObject(this);
            pp->setObjectName(QStringLiteral("RBpp_") + nome);
            pp->setProperty("UserName", nome);
            pipelines_.push_back({nome, q});
        }
    }
}

void TF_ImprimeDocumento::atribuirParametros(const QString&, long long ID) {
    Sql consultas(Q_ConsultasModelo_SQL, {{QStringLiteral("ID_MODELO_DOCUMENTO"), ID}});
    Query& c = consultas.Open();
    for (c.First(); !c.Eof(); c.Next()) {
        auto* q = findChild<Query*>(QStringLiteral("RBqry_") + c.FieldByName(QStringLiteral("NOME")).AsString(), Qt::FindDirectChildrenOnly);
        if (!q) continue;
        q->Close();
        platform::db::Params& ps = q->ParamsList();
        for (int i = 0; i < ps.count(); ++i) {
            QWidget* campo = campoParametro(ps[i].name());
            if (!campo) continue;
            const FieldType tipo = ps[i].dataType();
            if (auto* d = dynamic_cast<DateEdit*>(campo)) ps[i].setAsDateTime(QDateTime(d->Date(), QTime(0, 0)));
            else if (auto* m = dynamic_cast<Memo*>(campo)) ps[i].setAsString(linhasDoCampoModelo(m->Text()).join(QStringLiteral("\r\n")));
            else if (auto* e = dynamic_cast<CustomEdit*>(campo)) ps[i].setAsString(e->Text());
            // The parameter keeps the type the template gave it.
            if (tipo != FieldType::Unknown && tipo != FieldType::String) ps[i].setDataType(tipo);
        }
    }
    gravarListas();
}

void TF_ImprimeDocumento::abrirConsultas() {
    std::vector<Query*> qs;
    for (QObject* o : children())
        if (auto* q = qobject_cast<Query*>(o); q && q->objectName().startsWith(QLatin1String("RBqry_")) && !q->Active()) qs.push_back(q);
    if (qs.empty()) return;
    platform::db::SomenteLeitura(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        for (Query* q : qs) q->Open();
    });
}

void TF_ImprimeDocumento::liberarConsultas(long long) {
    if (CurrentReport) {
        CurrentReport->DataSet = nullptr;
        for (const auto& p : pipelines_)
            if (auto* sub = CurrentReport->subRelatorio(p.nome)) sub->DataSet = nullptr;
    }
    pipelines_.clear();
    // At most one template is loaded: every component of a run goes ("RBqry_", "RBds_", "RBpp_"
    // and "rbMasterDs_" + a query's name), also those of queries renamed since they were made.
    const QObjectList filhos = children();
    for (QObject* o : filhos) {
        const QString n = o->objectName();
        if (n.startsWith(QLatin1String("RBqry_")) || n.startsWith(QLatin1String("RBds_")) || n.startsWith(QLatin1String("RBpp_")) ||
            n.startsWith(QLatin1String("rbMasterDs_")))
            delete o;
    }
}

// ---- running a template -----------------------------------------------------------------------

void TF_ImprimeDocumento::B_VisualizaClick(QObject* sender) { executar(sender == B_Visualiza, sender); }

void TF_ImprimeDocumento::executar(bool visualizar, QObject* sender) {
    if (edtDocumento->Text().trimmed().isEmpty()) {
        MessageBox(QStringLiteral("Informe um modelo antes !!!"), kAdvertenciaModelo, MB_ICONWARNING);
        return;
    }
    const long long ID = numeroDocumento();
    rtl::ScopeExit libera{[this, ID] { liberarConsultas(ID); }};
    QString tipo;
    try {
        Q_Reports->Close();
        Q_Reports->ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).setValue(ID);
        Q_Reports->Open();
        if (Q_Reports->IsEmpty()) throw std::runtime_error("sem modelo");
        tipo = Q_Reports->FieldByName(QStringLiteral("TIPO")).AsString();
    } catch (const std::exception&) {
        MessageBox(QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"), kAdvertenciaModelo, MB_ICONERROR);
    }
    if (tipo == QLatin1String("R")) {
        if (visualizar) visualizarRelatorio(ID);
        else imprimirRelatorio(ID);
    } else {
        if (visualizar) visualizarDocumentoTexto(ID, sender);
        else imprimirDocumentoTexto(ID, sender);
    }
}

void TF_ImprimeDocumento::carregarSemTela(long long ID, const platform::db::Params& Params) {
    edtDocumento->setText(QString::number(ID));
    edtDocumentoExit(edtDocumento);
    for (int i = 0; i < Params.count(); ++i) {
        QWidget* campo = campoParametro(Params[i].name());
        const QVariant v = Params[i].value();
        if (auto* d = dynamic_cast<DateEdit*>(campo)) d->SetDate(v.toDate());
        else if (auto* m = dynamic_cast<Memo*>(campo)) m->SetText(linhasDoCampoModelo(v.toString()).join(u'\n'));
        else if (auto* e = dynamic_cast<CustomEdit*>(campo)) e->setText(v.toString());
    }
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(long long ID, const platform::db::Params& Params, QObject* Sender) {
    try {
        carregarSemTela(ID, Params);
    } catch (const rtl::EAbort&) {
        return;  // the template is not the user's: its warning was shown
    }
    executar(false, Sender);
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(long long ID, const platform::db::Params& Params, QObject* Sender) {
    try {
        carregarSemTela(ID, Params);
    } catch (const rtl::EAbort&) {
        return;
    }
    executar(true, Sender);
}

void RegistraImprimeDocumento() {
    ScreenRegistry::Register({QStringLiteral("TF_ImprimeDocumento"), [](Form* dono) { return Form::Create<TF_ImprimeDocumento>(dono); },
                              ModalRule::Modal, {}});
}

}  // namespace edoc
