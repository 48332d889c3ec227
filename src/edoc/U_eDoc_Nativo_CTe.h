#pragma once
// The per-CT-e work record of the in-process panel, twin of TNFe.
#include <QString>
#include <QStringList>

namespace edoc {

struct TCTe {
    long long id_cte = 0;
    QStringList CTe;  // the CT-e's TX2 lines
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

// Fills the panel's CT-e hooks (the checks of the XML export and e-mail, the trip tab read
// again); called with the panel's registration at the library's start-up.
void RegistraCTeNativo();

}  // namespace edoc
