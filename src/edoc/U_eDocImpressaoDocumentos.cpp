#include "edoc/U_eDocImpressaoDocumentos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVBoxLayout>
#include <QtDebug>

#include "edoc/U_eDocImpressaoDocumentos_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlCatalog.h"
#include "platform/db/Transacao.h"
#include "platform/os/DocumentoTexto.h"
#include "platform/os/Folders.h"
#include "platform/print/Report.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;

platform::ui::GlobalForm<TF_eDocImpressaoDocumentos> F_eDocImpressaoDocumentos;

VELMO_SQL_CATALOG(eDocImpressaoDocumentos, ppQ_Reports_SQL);
VELMO_SQL_CATALOG(eDocImpressaoDocumentosConsultas, ConsultasModeloCTe_SQL);
VELMO_SQL_CATALOG(eDocImpressaoDocumentosRelatorio, ModeloRelatorioCTe_SQL);

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");


}  // namespace

TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(Form* owner, ImpressaoPainel cartaFrete, ImpressaoPainel abastecimento)
    : TF_Print_Form5(owner), cartaFrete_(std::move(cartaFrete)), abastecimento_(std::move(abastecimento)) {
    setObjectName(QStringLiteral("F_eDocImpressaoDocumentos"));
    setWindowTitle(QStringLiteral("Impressão de Documentos"));
    F_eDocImpressaoDocumentos = this;
    resize(360, 210);
    auto* corpo = new QWidget(this);
    auto* l = new QVBoxLayout(corpo);
    chkContrato = new CheckBox(corpo, QStringLiteral("chkContrato"), QStringLiteral("Contrato Prestação Serviço"));
    chkDeclaracao = new CheckBox(corpo, QStringLiteral("chkDeclaracao"), QStringLiteral("Declaração"));
    chkCartaFrete = new CheckBox(corpo, QStringLiteral("chkCartaFrete"), QStringLiteral("Carta Frete"));
    chkAbastecimento = new CheckBox(corpo, QStringLiteral("chkAbastecimento"), QStringLiteral("Abastecimento Viagem"));
    for (CheckBox* c : {chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento}) l->addWidget(c);
    l->addStretch(1);
    corpo->setGeometry(8, 40, 340, 160);
    ppQ_Reports = new Query(this);
    ppQ_Reports->setObjectName(QStringLiteral("ppQ_Reports"));
    ppQ_Reports->SetSql(QString::fromUtf8(ppQ_Reports_SQL));
    B_Visualiza->OnClick = [this](QObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](QObject* s) { B_VisualizaClick(s); };
    // The user's own folder: another user of the station must not read the filled documents.
    try {
        DiretorioTemp = platform::os::privateTempFolder();
    } catch (const std::exception&) {
        DiretorioTemp = velmo::GetNomeDiretorioTemp();
    }
}

TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos() = default;

void TF_eDocImpressaoDocumentos::FormShow(QObject* sender) {
    TF_Print_Form5::FormShow(sender);
    ppQ_Reports->Close();
    ppQ_Reports->Open();
    for (CheckBox* c : {chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento}) {
        c->setEnabled(false);
        c->SetChecked(false);
    }
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
        const QString tipo = platform::db::TextoCampo(*ppQ_Reports, "TIPO");
        CheckBox* c = tipo == QLatin1String("CO")   ? chkContrato
                      : tipo == QLatin1String("DE") ? chkDeclaracao
                      : tipo == QLatin1String("CA") ? chkCartaFrete
                      : tipo == QLatin1String("AB") ? chkAbastecimento
                                                    : nullptr;
        if (!c) continue;
        c->setEnabled(true);
        c->SetChecked(true);
    }
    ppQ_Reports->First();
    // Word's automation does not exist here: the office suite's program is the only editor.
    Software = platform::os::SuiteEscritorioDisponivel() ? QStringLiteral("OPENOFFICE") : QStringLiteral("NENHUM");
}

void TF_eDocImpressaoDocumentos::criarConsultas(const QString& modo, long long ID) {
    Sql consultas(ConsultasModeloCTe_SQL, {{QStringLiteral("ID_MODELO_DOCUMENTO"), ID}});
    Query& c = consultas.Open();
    for (c.First(); !c.Eof(); c.Next()) {
        const QString nome = platform::db::TextoCampo(c, "NOME");
        auto* q = new Query(this);
        q->setObjectName(QStringLiteral("RBspd_") + nome);
        q->SetSql(platform::db::TextoCampo(c, "COMANDO_SQL"));
        q->setProperty("mestre", platform::db::TextoCampo(c, "NOME_MASTER"));
        if (platform::db::TextoCampo(c, "NOME_MASTER").isEmpty()) q->AfterScroll = [this](platform::db::DataSet& d) { consultaMestreAfterScroll(static_cast<Query&>(d)); };
        if (modo == QLatin1String("R")) {
            auto* pp = new QObject(this);
            pp->setObjectName(QStringLiteral("RBpp_") + nome);
            pp->setProperty("UserName", nome);
        }
    }
}

void TF_eDocImpressaoDocumentos::consultaMestreAfterScroll(Query& mestre) {
    // The details read their parameters from the master's current record.
    const QString nome = mestre.objectName().mid(6);
    for (QObject* o : children()) {
        auto* q = qobject_cast<Query*>(o);
        if (!q || !q->objectName().startsWith(QLatin1String("RBspd_")) || q->property("mestre").toString() != nome) continue;
        try {
            for (int i = 0; i < q->ParamsList().count(); ++i) {
                platform::db::Param& p = q->ParamsList()[i];
                if (platform::db::Field* f = mestre.FindField(p.name())) p.setValue(f->Value());
            }
            q->Close();
            // The users' own SQL runs read-only, also while a report walks its master.
            platform::db::SomenteLeitura(platform::db::Database::byName(QStringLiteral("Data_Base")), [q] { q->Open(); });
        } catch (const std::exception&) {
        }
    }
}

void TF_eDocImpressaoDocumentos::liberarConsultas(long long) {
    if (CurrentReport) {
        CurrentReport->DataSet = nullptr;
        for (QObject* o : children())
            if (o->objectName().startsWith(QLatin1String("RBspd_")))
                if (auto* sub = CurrentReport->subRelatorio(o->objectName().mid(6))) sub->DataSet = nullptr;
    }
    const QObjectList filhos = children();
    for (QObject* o : filhos)
        if (o->objectName().startsWith(QLatin1String("RBspd_")) || o->objectName().startsWith(QLatin1String("RBpp_"))) delete o;
}

void TF_eDocImpressaoDocumentos::criarRelatorio() {
    CurrentReport.reset();
    CurrentReport = std::make_unique<platform::print::Relatorio>(this);
}

void TF_eDocImpressaoDocumentos::prepararRelatorio(long long ID) {
    liberarConsultas(ID);
    criarRelatorio();
    criarConsultas(QStringLiteral("R"), ID);
    Sql modelo(ModeloRelatorioCTe_SQL, {{QStringLiteral("ID_MODELO_DOCUMENTO"), ID}});
    Query& m = modelo.Open();
    if (m.Eof()) throw rtl::Exception(QStringLiteral("O modelo %1 não está cadastrado.").arg(ID));
    CurrentReport->Titulo = platform::db::TextoCampo(m, "DESCRICAO");
    CurrentReport->CarregarDefinicao(QString::fromUtf8(m.FieldByName(QStringLiteral("MODELO")).AsBytes()));
    std::vector<Query*> consultas, mestres;
    for (QObject* o : children())
        if (auto* q = qobject_cast<Query*>(o); q && q->objectName().startsWith(QLatin1String("RBspd_"))) {
            consultas.push_back(q);
            if (q->property("mestre").toString().isEmpty()) mestres.push_back(q);
        }
    // Opening a master refreshes its details from its first record.
    platform::db::SomenteLeitura(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        for (Query* q : mestres) q->Open();
    });
    // The first query is the report's own data; a sub-report named as another prints it.
    CurrentReport->DataSet = consultas.empty() ? nullptr : consultas.front();
    for (size_t i = 1; i < consultas.size(); ++i)
        if (auto* sub = CurrentReport->subRelatorio(consultas[i]->objectName().mid(6))) sub->DataSet = consultas[i];
}

void TF_eDocImpressaoDocumentos::visualizarRelatorio(long long ID) {
    prepararRelatorio(ID);
    CurrentReport->Dispositivo = QStringLiteral("Screen");
    Preview(B_Visualiza, *CurrentReport);
}

void TF_eDocImpressaoDocumentos::imprimirRelatorio(long long ID) {
    prepararRelatorio(ID);
    CurrentReport->Dispositivo = QStringLiteral("Printer");
    CurrentReport->MostrarDialogoImpressao = false;
    CurrentReport->Print();
}

bool TF_eDocImpressaoDocumentos::prepararDocumento(long long ID, QObject* Sender) {
    try {
        liberarConsultas(ID);
        criarConsultas(QStringLiteral("D"), ID);
        // Only the file's own name: the row cannot send the file elsewhere.
        const QString nome = QFileInfo(platform::db::TextoCampo(*ppQ_Reports, "NOME_ARQUIVO").trimmed()).fileName();
        if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
            throw rtl::Exception(QStringLiteral("O modelo não tem nome de arquivo."));
        const QByteArray modelo = ppQ_Reports->FieldByName(QStringLiteral("MODELO")).AsBytes();
        if (modelo.isEmpty()) throw rtl::Exception(QStringLiteral("O modelo não tem arquivo."));
        const QString arquivo = QDir::fromNativeSeparators(DiretorioTemp + nome);
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(modelo) != modelo.size() || !f.flush())
            throw rtl::Exception(QStringLiteral("Não foi possível gravar \"%1\".").arg(arquivo));
        f.close();
        std::vector<Query*> mestres;
        for (QObject* o : children())
            if (auto* q = qobject_cast<Query*>(o); q && q->objectName().startsWith(QLatin1String("RBspd_")) && q->property("mestre").toString().isEmpty())
                mestres.push_back(q);
        DocOpenOffice.clear();
        if (mestres.empty()) {
            DocOpenOffice << arquivo;
        } else {
            // The users' own SQL runs read-only; it reads the CT-e under key 17.
            platform::db::SomenteLeitura(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
                for (Query* q : mestres) q->Open();
            });
            const platform::os::DocumentoTexto texto(arquivo);
            const QString sufixo = QFileInfo(arquivo).suffix();
            int n = -1;
            for (Query* q : mestres)
                for (q->First(); !q->Eof(); q->Next()) {
                    ++n;
                    platform::os::Trocas trocas;
                    for (int i = 0; i < q->FieldCount(); ++i)
                        trocas.emplace_back(QStringLiteral("<<") + q->Fields(i).FieldName().toUpper() + QStringLiteral(">>"), q->Fields(i).AsString());
                    const QString documento = arquivo + QString::number(n) + (sufixo.isEmpty() ? QString() : u'.' + sufixo);
                    texto.GravaSubstituindo(documento, trocas);
                    DocOpenOffice << documento;
                }
        }
        // A preview shows the documents; a print sends them to the current printer, one copy each.
        for (const QString& documento : DocOpenOffice) {
            if (Sender == B_Imprime) {
                try {
                    const QString pdf = platform::os::ConverteParaPdf(documento);
                    if (!velmo::ImprimeArquivo(pdf, {}, 1, QFileInfo(documento).fileName())) qWarning().noquote() << "Impressão de Documentos: falha ao imprimir" << pdf;
                } catch (const std::exception& e) {
                    qWarning().noquote() << "Impressão de Documentos:" << QString::fromUtf8(e.what());
                }
            } else if (!velmo::AbreArquivo(documento)) {
                throw rtl::Exception(QStringLiteral("Não foi possível abrir \"%1\".").arg(documento));
            }
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        qWarning().noquote() << "Impressão de Documentos: modelo" << ID << ":" << QString::fromUtf8(e.what());
        MessageBox(QStringLiteral("Não foi possível acessar o modelo do OpenOffice.") + u'\n' +
                       QStringLiteral("Verifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!"),
                   kAdvertencia, MB_ICONWARNING);
        return false;
    }
    return true;
}

void TF_eDocImpressaoDocumentos::B_VisualizaClick(QObject* sender) {
    const bool imprimir = sender == B_Imprime;
    // 1.
    if (!chkContrato->Checked() && !chkDeclaracao->Checked() && !chkCartaFrete->Checked() && !chkAbastecimento->Checked()) {
        MessageDlg(QStringLiteral("É Necessário Informar um Tipo de Documento!"), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    // 2. Any entry blocks the run, whichever boxes are ticked.
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
        if (platform::db::TextoCampo(*ppQ_Reports, "SITUACAO") != QLatin1String("A") && ppQ_Reports->FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1) {
            MessageDlg(QStringLiteral("O CT-e ") + platform::db::TextoCampo(*ppQ_Reports, "NUMERO_DOCUMENTO") +
                           QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."),
                       MsgDlgType::mtWarning, mbOK);
            rtl::Abort();
        }
    }
    // 3.
    if (chkContrato->Checked() || chkDeclaracao->Checked()) {
        cont = 0;
        for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
            const QString tipo = platform::db::TextoCampo(*ppQ_Reports, "TIPO");
            if (!((tipo == QLatin1String("CO") && chkContrato->Checked()) || (tipo == QLatin1String("DE") && chkDeclaracao->Checked()))) continue;
            velmo::LimpaClausulaIn(17);
            velmo::InsereClausulaInNumeros(17, QList<long long>{ppQ_Reports->FieldByName(QStringLiteral("ID_CTE")).AsInteger()});
            ++cont;
            const long long id = ppQ_Reports->FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO")).AsInteger();
            const QString tipoDocumento = platform::db::TextoCampo(*ppQ_Reports, "TIPO_DOCUMENTO");
            if (tipoDocumento == QLatin1String("R")) {
                // Needs no office suite.
                try {
                    if (imprimir) imprimirRelatorio(id);
                    else visualizarRelatorio(id);
                } catch (const rtl::EAbort&) {
                    liberarConsultas(id);
                    throw;
                } catch (const std::exception& e) {
                    qWarning().noquote() << "Impressão de Documentos: relatório do modelo" << id << ":" << QString::fromUtf8(e.what());
                    MessageBox(QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"), kAdvertencia, MB_ICONERROR);
                }
            } else if (Software == QLatin1String("NENHUM")) {
                MessageBox(QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!") + u'\n' +
                               QStringLiteral("Verifique a instalação do Microsoft Office ou OpenOffice"),
                           kAdvertencia, MB_ICONERROR);
            } else {
                prepararDocumento(id, sender);
            }
            liberarConsultas(id);
        }
    }
    // 4.
    if (chkCartaFrete->Checked() && cartaFrete_) cartaFrete_(!imprimir);
    // 5.
    if (chkAbastecimento->Checked() && abastecimento_) abastecimento_(!imprimir);
    // 6.
    MessageBox(QStringLiteral("Processo Concluído!"), QStringLiteral(".:: Aviso ::."), MB_OK | MB_ICONINFORMATION);
}

}  // namespace edoc
