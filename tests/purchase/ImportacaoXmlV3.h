#pragma once
// The third-generation import screen as its callers begin with it: created for the demo company,
// the document put in and read.
#include <QPointer>

#include "billing/FaturamentoTeste.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

namespace importacaov3 {

using TelaV3 = purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// A new screen in `tela` (the one before freed) with the document read.
template <class Tela = TelaV3>
TelaV3& LeDocumentoV3(QPointer<TelaV3>& tela, const QByteArray& xml, const char* especie) {
    if (tela) tela->Free();
    tela = platform::ui::Form::Create<Tela>(nullptr);
    tela->CodigoEmpresa = demo::Empresa;
    tela->nEspecie = QString::fromLatin1(especie);
    tela->XMLDocument1.Active = false;
    tela->XMLDocument1.XML = xml;
    tela->ExecutaWS(tela->nEspecie);
    return *tela;
}

}  // namespace importacaov3
