#pragma once
// The statements of the supplier-XML export screen.
namespace purchase {

extern const char Q_EmpresaExportarXml_SQL[];
extern const char Q_NotaEntradaExportarXml_SQL[];

}  // namespace purchase
