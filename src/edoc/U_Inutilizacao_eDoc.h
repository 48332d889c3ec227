#pragma once
// Voiding a range of NF-e or NFS-e numbers of one series of the opening panel's company at the tax
// authority. The e-document panels open it (screen "TF_Inutilizacao_eDoc") with themselves as
// the opener and the kind of voiding. A company whose messenger is "M", and every NFS-e voiding,
// goes through the document server; otherwise the opener voids the NF-e range itself. An accepted
// voiding is stored in VELMO_MAT.INUTILIZACAO_NFE with its protocol and a new entry starts; a
// refusal stores nothing and leaves the range typed for correction.
#include <QString>

#include "frame/C_DetailGrid5.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace edoc {

class TF_eDoc_Nativo;

// The document server's address and login cookie of a company's parameters. The host may name
// its scheme ("https://"); plain HTTP otherwise.
QString EnderecoServidorEdoc(const QString& host, const QString& porta);
QString CookieServidorEdoc(const QString& cnpj, const QString& grupo, const QString& usuario, const QString& senha);

class TF_Inutilizacao_eDoc : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Inutilizacao_eDoc(Form* owner = nullptr);

    platform::db::Query *Q_Inutilizacoes, *Q_inutilizacaoEdoc;
    platform::db::UpdateSql Upd_inutilizacaoEdoc;
    platform::ui::DataSource *DS_Inutilizacoes, *DS_inutilizacaoEdoc;
    platform::ui::DBEdit *DBEdit_Serie, *DBEdit_NumeroInicial, *DBEdit_NumeroFinal, *DBEdit_Motivo;
    platform::ui::ComboBox* cbOperacao;
    platform::ui::DBGrid* DBGrid1;

    QString ServerURL;

    // 0 voids NF-e, any other value NFS-e.
    void setarTipoInutilizacao(double pnota_servico_eletronica);
    // The panel that voids NF-e in process; without one that path is refused.
    void setarPainel(TF_eDoc_Nativo* painel) { painel_ = painel; }
    // The opening panel's company; without one the session's.
    void setarEmpresa(int empresa) { empresa_ = empresa; }

    void FormShow(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;

    void inutiliza();
    // Raises the tail of a refused document-server answer (after its second comma).
    void validaException(const QString& retorno);
    // Keeps protocol and message of an accepted answer, stores the voiding and starts a new entry.
    void validaRetornoInutilizacao(const QString& retorno);
    void setarProtocolo(const QString& numero_protocolo);
    void setarRetorno(const QString& retorno_edoc);

private:
    void inutilizarFaixa(const QString& inicial, const QString& final_, const QVariant& empresa, const QString& serie,
                         const QString& motivo);
    void gravaEntrada();
    void gravarXmlInutilizacao(const QString& xml);
    void abreLista();
    void novaEntrada();
    platform::db::Field& campo(const char* nome);
    int empresa() const;

    double tipo_ = 0;
    TF_eDoc_Nativo* painel_ = nullptr;
    qint64 idGravado_ = 0;
    int empresa_ = 0;
};

void RegistraInutilizacaoEDoc();

}  // namespace edoc
